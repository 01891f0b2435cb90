#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scene/otherdeclarations.h"

namespace orvanel {

// What the colour file declares besides its colours, and a digest of it for the palettes' record.
struct KnownDeclarations {
    OtherDeclarations declarations;
    std::string digest;
};

// The colour file's declarations, read on a thread of its own ahead of need and kept while the
// file stays as it was read, so that an Update seldom waits for a long file.
class DeclarationCache {
public:
    DeclarationCache() = default;
    DeclarationCache(const DeclarationCache&) = delete;
    DeclarationCache& operator=(const DeclarationCache&) = delete;
    // Waits for the reads still running.
    ~DeclarationCache();

    // Begins reading the file unless what is kept, or being read, is of the file as it is now.
    // library: the renderer's include folders, where the file's includes are looked for after
    // its own folder. asked: names the declarations must answer for (the table's), however many
    // names the file declares.
    void Prepare(const std::string& path, const std::vector<std::string>& library = {},
                 std::span<const std::string> asked = {});
    // The declarations of the file as it is now, answering for the names asked: those kept or
    // being read where they are of it and answer for them, otherwise read now.
    [[nodiscard]] const KnownDeclarations& Of(const std::string& path,
                                              const std::vector<std::string>& library = {},
                                              std::span<const std::string> asked = {});

private:
    // The file as it stood when a read began: a change to it gives another stamp.
    struct Stamp {
        std::string path;
        std::uintmax_t size = 0;
        std::int64_t written = 0;
        std::vector<std::string> library;
        bool operator==(const Stamp&) const = default;
    };
    [[nodiscard]] static std::optional<Stamp> StampOf(const std::string& path,
                                                      const std::vector<std::string>& library);
    void TakeRead();
    [[nodiscard]] bool KeptAnswers(std::span<const std::string> asked) const;
    void DropRead();

    std::optional<Stamp> kept_;
    KnownDeclarations known_;
    std::optional<Stamp> reading_;
    std::future<KnownDeclarations> read_;
    std::vector<std::future<KnownDeclarations>> superseded_;
};

} // namespace orvanel
