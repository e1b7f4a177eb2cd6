#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A throw-away assets root for tests that read asset files; removed with everything in it.
class TempAssets {
  public:
    TempAssets() {
        std::string name = (std::filesystem::temp_directory_path() / "assets-test-XXXXXX").string();
        if (mkdtemp(name.data())) root_ = name;
    }
    ~TempAssets() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& root() const { return root_; }
    // Writes a file under the root, making its folders.
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

  private:
    std::string root_;
};

}  // namespace testing_support
