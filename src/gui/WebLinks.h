#pragma once

#include <QString>

// Every web address the program shows or opens, in one place.
namespace WebLinks {
inline const QString ProductSite = QStringLiteral("https://www.numerant.example/");
inline const QString ProductPage = QStringLiteral("https://www.numerant.example/Korvex.htm");
// The operators' own pages with the Lotto Max results, one for each region of Canada.
inline const QString OntarioResults = QStringLiteral("https://www.olg.ca/");
inline const QString BritishColumbiaResults = QStringLiteral("https://www.playnow.com/lottery/");
inline const QString WesternResults = QStringLiteral("https://www.wclc.com/");
inline const QString QuebecResults = QStringLiteral("https://www.lotoquebec.com/");
inline const QString AtlanticResults = QStringLiteral("https://www.alc.ca/");
} // namespace WebLinks
