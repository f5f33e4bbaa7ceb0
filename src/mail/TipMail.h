#pragma once

#include "tips/TipSheet.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The tip e-mail: the subject with the day's date, the draw the tips are for, one line per tip whose
// first number is filled.
namespace TipMail {

QString subject(const QDate& today);
// "Tipps für die Ziehung vom 06.03.2026", then an empty line and the tips.
QStringList bodyLines(const TipSheet& sheet, const QDate& drawDay);

} // namespace TipMail
