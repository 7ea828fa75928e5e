#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/KWUtil.h"

namespace kw {

/// The library's database file. Loading this gives the object store two more attribute types:
/// "serializable", a table kept as JSON, and "bool", a flag kept as text, which is true exactly
/// when it reads "true" in any letter case.
class KWDB : public Service<KWDB> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDB";

    /// In the documents directory.
    static constexpr std::string_view fileName = "data.db";
    static std::string path();

    /// Replaces the database with a prepared one.
    static CopyResult copyDefaultDB(Directory srcFolder, std::string_view srcFile);

private:
    void load() override;
};

}  // namespace kw
