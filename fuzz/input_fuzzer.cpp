// What a script hands tolvenaar-cli on standard input for "-": any bytes (NULs, lone
// carriage returns, overlong lines, text that is not UTF-8). Reading never fails or hangs:
// it gives texts that are not blank, hold no line feed and are no longer than allowed, on
// lines counted up, until the end or a line that is not UTF-8 or too long, which stops it.
//
// Input: the bytes of standard input.

#include "cli/inputlines.h"
#include "require.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    require(buffer.open(QIODevice::ReadOnly));
    // A small limit, so that the fuzzer's inputs reach it.
    constexpr qsizetype kLongest = 64;
    cli::InputLines lines(buffer, kLongest);
    int lastLine = 0;
    const auto lineCount = static_cast<int>(bytes.count('\n')) + 1;
    for (;;) {
        const cli::InputLines::Status status = lines.next();
        if (status == cli::InputLines::Status::End)
            break;
        require(lines.lineNumber() > lastLine && lines.lineNumber() <= lineCount);
        lastLine = lines.lineNumber();
        require(status != cli::InputLines::Status::ReadError);
        if (status == cli::InputLines::Status::NotUtf8 ||
            status == cli::InputLines::Status::TooLong) {
            require(lines.next() == cli::InputLines::Status::End);
            break;
        }
        require(!lines.text().trimmed().isEmpty());
        require(!lines.text().contains(u'\n'));
        require(lines.text().toUtf8().size() <= kLongest);
    }
    return 0;
}
