// Times "what would this sheet have won?" for a full sheet of twelve rows over 1,273 main draws from
// 25.09.2009, each followed by 0..12 extra draws (about 8,900 records, as many as the real history
// holds). Goal: below 20 ms.
#include "RandomDraws.h"
#include "checking/SheetHistory.h"

#include <QElapsedTimer>
#include <cstdio>

int main()
{
    constexpr int MainDraws = 1273;
    const QDate first(2009, 9, 25);
    const std::vector<DrawRecord> mains = weeklyRandomDraws(MainDraws, 20090925, first);
    const std::vector<DrawRecord> extras = weeklyRandomDraws(MainDraws * 12, 4711, first);
    std::vector<DrawRecord> records;
    std::size_t nextExtra = 0;
    for (int d = 0; d < MainDraws; ++d) {
        records.push_back(mains[std::size_t(d)]);
        for (int x = 0; x < d % 13; ++x) {
            DrawRecord extra = extras[nextExtra++];
            extra.datum = mains[std::size_t(d)].datum;
            extra.bonus = 0;
            records.push_back(extra);
        }
    }
    TipSheet sheet;
    for (int row = 0; row < TipSheet::Rows; ++row)
        for (int k = 0; k < TipSheet::Cells; ++k)
            sheet.cells[std::size_t(row)][std::size_t(k)] = 1 + (row * 3 + k * 7) % 49;

    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const SheetHistory h =
            sheetHistory(records, sheet, first, int(records.size()) - 1, GameRules::Classic, RunControl{});
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("sheet history: %d main draws, %zu records, %d free plays, in %.2f ms (goal < 20 ms)\n",
                    h.draws, records.size(), h.won.freePlays, ms);
    }
    return 0;
}
