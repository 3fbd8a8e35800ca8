/*
 * Keeps one `SaveFile` for each name, made at the first `Open` and shared by later calls and
 * lookups.
 */
#include "platform/storage/SaveFiles.h"

namespace Korvane {

SaveFile& SaveFiles::Open(const SaveFileSettings& settings) {
    std::unique_ptr<SaveFile>& file = files[settings.path];
    // Another password replaces the object, and its values in memory go with it. References and
    // pointers to the old one are then invalid.
    if (!file || !file->HasPassword(settings.password)) {
        file = std::make_unique<SaveFile>(folder / settings.path, settings.password);
    }
    return *file;
}

SaveFile* SaveFiles::Find(const std::filesystem::path& fullPath) const {
    for (const auto& [name, file] : files) {
        if (file->FullPath() == fullPath) return file.get();
    }
    return nullptr;
}

bool SaveFiles::FileExists(std::string_view name) const {
    // The map is searched without creating an entry, unlike `Open`.
    const auto opened = files.find(name);
    return StampOf(folder / name) || (opened != files.end() && opened->second->HasUnsavedValues());
}

void SaveFiles::LookAgain() {
    for (const auto& [name, file] : files) file->LookAgain();
}

}  // namespace Korvane
