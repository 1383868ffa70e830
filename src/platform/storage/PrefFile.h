#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/storage/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

// One SQLite file of keys and values. Every operation throws StorageError when it fails, and DamagedFileError when
// the file itself is at fault.
class PrefFile {
public:
    // Opens a file that exists. Nothing in it is changed before the first write.
    explicit PrefFile(const std::filesystem::path& path);

    // Puts a new file with these values in the place of the path, in one step.
    static void Create(const std::filesystem::path& path, const PrefValues& values);

    // Checks the whole file and reads it.
    PrefValues Read();

    // Stores the changed keys in one transaction; one that is no longer among the values is deleted.
    void Write(const PrefValues& values, const PrefKeys& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    PrefFile(const std::filesystem::path& path, int openFlags);
    void CheckIntegrity();
    void WriteKey(const std::string& key, const PrefValues& values);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    int Checked(int result) const;

    std::string path_;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace qv
