#pragma once

#include <cstdlib>
#include <filesystem>

/// An empty temporary folder that goes with this object.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }

    std::string path = std::filesystem::temp_directory_path() / "brickhold-XXXXXX";
};
