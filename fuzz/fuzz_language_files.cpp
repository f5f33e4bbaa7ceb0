// A language's files as the program reads them: the bytes of a caption file (split in two: the base
// file and a translation), looked up the way the loader visits a window's items, and a message file.
#include "FuzzCheck.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QByteArray baseBytes = cut < 0 ? bytes : bytes.left(cut);
    const QStringList base = LanguageFiles::decodeLines(baseBytes);
    FUZZ_CHECK(base.size() <= baseBytes.size() + 1);

    std::optional<QStringList> translation;
    if (cut >= 0)
        translation = LanguageFiles::decodeLines(bytes.mid(cut + 1));
    LanguageFiles::CaptionRecords records(base, translation);
    // Names taken from the file itself, as a window with those items would ask for them.
    for (qsizetype i = 0; i + 1 < base.size() && i < 60; i += 5) {
        const int before = records.position();
        const auto texts = records.find(base.at(i), base.at(i + 1));
        FUZZ_CHECK(records.position() >= 0);
        FUZZ_CHECK(texts || records.position() == before);
    }
    records.seekView(base.value(0));

    MessageTable table;
    const int own = int(MessageTable::defaults().size());
    const int missing = table.replaceAll(base);
    FUZZ_CHECK(missing == std::max(0, own - int(base.size())));
    FUZZ_CHECK(table.size() >= own);
    for (int i = int(base.size()); i < own; ++i)
        FUZZ_CHECK(table.text(i) == MessageTable::defaults().at(i));
    return 0;
}
