/*
 * Packs image files into a zip and unpacks such zips again, through libzip. Writing is all or
 * nothing: the first file that fails ends it and the archive already in place stays. Unpacking
 * judges entry by entry: a name must pass PlainFileName and then HashOfFileName before its bytes
 * are read into memory and written out, so a refused entry costs only itself. An archive that
 * cannot be opened, or holds too many entries, gives an empty list.
 */
#include "presentation/images/ImageArchive.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "presentation/images/AssetDataFileHelper.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <system_error>

namespace PVA::GUI {

namespace {

// Discarding drops pending changes without writing them, so an early return from Write leaves no
// half-built archive behind.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Only logs: the caller must still skip the entry or return by itself.
void Refuse(Core::Services::ILogger* logger, const std::filesystem::path& archive, const std::string& what)
{
    const std::string line = "Image archive " + archive.filename().string() + ": " + what;
    if (logger) {
        logger->LogError(line);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError(line);
    }
}

} // namespace

std::optional<std::string> ImageArchive::PlainFileName(std::string_view entryName)
{
    // Both kinds of slash and the colon are refused on every platform. An embedded null is refused
    // too, since a C string call would cut the name there and see another one.
    if (entryName.empty() || entryName == "." || entryName == ".." || entryName.find_first_of("/\\:") != std::string_view::npos ||
        entryName.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(entryName);
}

std::optional<std::string> ImageArchive::HashOfFileName(std::string_view fileName)
{
    // Without a dot, find gives npos and the whole name is taken, so a bare hash passes. Only the
    // first dot counts: "<hash>.a.png" still gives the hash, while upper-case digits are refused.
    const std::string_view hash = fileName.substr(0, fileName.find('.'));
    if (hash.size() != 32 || hash.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(hash);
}

bool ImageArchive::Write(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files, std::string& error)
{
    const std::filesystem::path fresh = archive.string() + ".new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    int code = 0;
    zip_t* raw = zip_open(fresh.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw) {
        error = "cannot create " + fresh.string();
        return false;
    }
    std::unique_ptr<zip_t, ZipCloser> zip(raw);
    for (const auto& file : files) {
        zip_source_t* source = zip_source_file(zip.get(), file.string().c_str(), 0, -1);
        // libzip reads the file's contents only in zip_close, so a missing file or a folder is
        // caught here, where the reason can name it. The files must stay in place until that
        // close.
        if (!source || !std::filesystem::is_regular_file(file)) {
            if (source) {
                zip_source_free(source);
            }
            error = "cannot read " + file.string();
            return false;
        }
        // Entries take the bare file name, so of two files with the same name in different folders
        // the later one replaces the earlier.
        const zip_int64_t index = zip_file_add(zip.get(), file.filename().string().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful add hands the source to the archive; only after a failed one is it
            // still ours to free.
            zip_source_free(source);
            error = "cannot add " + file.filename().string() + ": " + zip_strerror(zip.get());
            return false;
        }
        // PNG and JPEG are compressed already: stored as they are, they unpack at copying speed.
        zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip.get()) != 0) {
        error = std::string("cannot write the archive: ") + zip_strerror(zip.get());
        return false;
    }
    // A successful zip_close has already freed the handle, so the closer must not run on it. After
    // a failed close the handle is still open and the closer discards it.
    zip.release();
    // The old archive goes only once the new one is whole.
    std::error_code renamed;
    std::filesystem::rename(fresh, archive, renamed);
    if (renamed) {
        std::filesystem::remove(fresh, ignored);
        error = "cannot replace " + archive.string() + ": " + renamed.message();
        return false;
    }
    return true;
}

std::vector<ImageArchive::Unpacked> ImageArchive::Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                                         const Limits& limits, Core::Services::ILogger* logger)
{
    std::vector<Unpacked> unpacked;
    int code = 0;
    zip_t* raw = zip_open(archive.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!raw) {
        zip_error_t zipError;
        // There is no archive handle to ask after a failed open, so the text is built from the
        // code. It belongs to zipError and must be used before zip_error_fini.
        zip_error_init_with_code(&zipError, code);
        Refuse(logger, archive, std::string("cannot be opened: ") + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return unpacked;
    }
    std::unique_ptr<zip_t, ZipCloser> zip(raw);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // The sign is tested first, as a negative count would turn into a huge number in the cast. Too
    // many entries refuse the whole archive, not just the surplus.
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        Refuse(logger, archive, "too many entries (" + std::to_string(count) + ")");
        return unpacked;
    }
    std::uint64_t total = 0;
    std::vector<std::uint8_t> bytes;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string entry = rawName ? rawName : "";
        // Comes before the name checks, so even a nested "a/b.zip" is passed over without a log
        // line.
        if (entry.size() >= 4 && entry.ends_with(".zip")) {
            continue;
        }
        const auto name = PlainFileName(entry);
        if (!name) {
            Refuse(logger, archive, "entry \"" + entry + "\" is not a plain file name; refused");
            continue;
        }
        const auto hash = HashOfFileName(*name);
        if (!hash) {
            Refuse(logger, archive, "entry \"" + entry + "\" is not named by an image hash; refused");
            continue;
        }
        std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file) {
            Refuse(logger, archive, "entry \"" + entry + "\" cannot be read; refused");
            continue;
        }
        // Read at most one byte past the caps: the declared size of an entry is not trusted.
        const std::uint64_t cap = std::min(limits.maxEntryBytes, limits.maxTotalBytes - std::min(total, limits.maxTotalBytes));
        bytes.clear();
        std::uint8_t chunk[1 << 16];
        zip_int64_t read = 0;
        bool tooLarge = false;
        while ((read = zip_fread(file.get(), chunk, sizeof chunk)) > 0) {
            // With the default limits and 250 MB already unpacked, cap is 6 MB rather than 16. The
            // test comes before the insert, so the buffer never grows past cap. The flag is needed
            // because read is still positive after the break and would look like a good entry.
            if (bytes.size() + static_cast<std::uint64_t>(read) > cap) {
                tooLarge = true;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + read);
        }
        if (tooLarge) {
            Refuse(logger, archive, "entry \"" + entry + "\" is larger than the size limit; refused");
            continue;
        }
        if (read < 0) {
            Refuse(logger, archive, "entry \"" + entry + "\" is damaged; refused");
            continue;
        }
        // The name need not be the MD5 of the bytes: a clipboard picture keeps the hash it was
        // chosen under, and refusing it lost the picture when its widget came back.
        const std::filesystem::path target = folder / *name;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A full disk shows only once the buffer is written out.
        if (!out.flush()) {
            Refuse(logger, archive, "entry \"" + entry + "\" cannot be written; refused");
            continue;
        }
        // Only written entries use up the total. Once it is spent cap is 0, and just empty entries
        // can still pass.
        total += bytes.size();
        unpacked.push_back({*hash, target});
    }
    return unpacked;
}

} // namespace PVA::GUI
