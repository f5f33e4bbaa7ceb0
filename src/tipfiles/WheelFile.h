#pragma once

#include "analysis/Wheel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The files a wheel travels in: its own CSV, the tip CSV and tip files.
namespace WheelFile {

using Wheel::Line;

// The wheel as CSV: "Zeile,Zahl1,...,Zahl7", then one row per line with its running number.
QByteArray encodeCsv(const std::vector<Line>& lines);
// Reads a wheel's CSV: ours, the tip CSV ("Tipp,Zahl1,..."), or bare rows of seven numbers separated
// by commas, semicolons, tabs or blanks. A header row whose first field is no number names a first
// column of running numbers. Throws Error naming the first row that is no line of the game.
std::vector<Line> parseCsv(const QByteArray& bytes, const Game& game);
inline constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;
// Reads a CSV file or a tip file (by its extension ".tlt"), at most MaxCsvBytes; throws FileError or
// Error.
std::vector<Line> load(const QString& path, const Game& game);
// Writes the lines as tip files of twelve rows each: base name + "-01.tlt", "-02.tlt", ... (or the
// name itself when all fit into one). Returns the paths written; throws FileError.
QStringList saveTipFiles(const QString& path, const std::vector<Line>& lines);

} // namespace WheelFile
