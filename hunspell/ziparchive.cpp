#include "ziparchive.h"

#include "lexicon/error.h"

#include <memory>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace hunspell {
namespace {

[[noreturn]] void zipFailed(zip_error_t* error)
{
    const QString reason = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error); // the text made for it
    throw lexicon::Error(u"Het pakket voor LibreOffice kon niet gemaakt worden: "_s + reason);
}

struct SourceFree
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

} // namespace

QByteArray zipArchive(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into a buffer that outlives it (kept), and read back after.
    std::unique_ptr<zip_source_t, SourceFree> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        zipFailed(&error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive)
        zipFailed(&error);
    zip_source_keep(buffer.get());
    for (const ZipEntry& entry : entries) {
        // libzip reads the bytes when the archive is closed; `entries` lives until then.
        zip_source_t* file = zip_source_buffer(archive, entry.bytes.constData(),
                                               static_cast<zip_uint64_t>(entry.bytes.size()), 0);
        if (!file)
            break;
        const zip_int64_t index =
            zip_file_add(archive, entry.path.toUtf8().constData(), file, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(file);
            break;
        }
        // zlib's usual level: at full size the archive is as small as at the highest (3 MB
        // of an 11 MB .dic) in half the time.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_error_code_zip(zip_get_error(archive)) != ZIP_ER_OK) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
                      zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        zipFailed(&error);
    }
    if (zip_close(archive) != 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
                      zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        zipFailed(&error);
    }

    zip_stat_t stat;
    if (zip_source_open(buffer.get()) != 0 || zip_source_stat(buffer.get(), &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        zipFailed(zip_source_error(buffer.get()));
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read =
        zip_source_read(buffer.get(), bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(bytes.size()))
        zipFailed(zip_source_error(buffer.get()));
    return bytes;
}

} // namespace hunspell
