/*
 * Keeps the preferences in one SQLite table, a row for each key, with each value stored in its own
 * type. Create writes a complete draft beside the path and renames it into place; an object opened
 * on the path is then read as a whole and written in transactions. Closing folds the log into the
 * file only after Read has found it sound. Checked turns SQLite's failure codes into exceptions
 * and tells damage from other trouble.
 */
#include "platform/storage/PrefFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <optional>

#include "platform/storage/StorageError.h"

namespace qv {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Nothing for a null or a blob, which Read then leaves out.
std::optional<PrefValue> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return ColumnText(row, column);
        default: return std::nullopt;
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
// With SQLITE_STATIC SQLite keeps the pointer and makes no copy, so the string must stay unchanged
// until the statement is done. WriteKey's arguments outlive its statement.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

void PrefFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PrefFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefFile::PrefFile(const std::filesystem::path& path) : PrefFile(path, SQLITE_OPEN_READWRITE) {
    // Closing would fold the log into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to opening a write-protected file for reading, so a successful open does
    // not prove that it can be written.
    if (sqlite3_db_readonly(database_.get(), "main")) throw StorageError(fmt::format("{} cannot be written", path_));
    // With a write-ahead log this keeps transactions whole without waiting for the disk at each of them.
    Execute("PRAGMA synchronous = NORMAL");
}

PrefFile::PrefFile(const std::filesystem::path& path, int openFlags) : path_(path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &database, openFlags, nullptr);
    // A failed open usually still yields a handle. Checked takes its message from it, and the
    // owner closes it when Checked throws.
    database_.reset(database);
    Checked(result);
}

void PrefFile::Create(const std::filesystem::path& path, const PrefValues& values) {
    const std::string draftPath = path.string() + ".new";
    std::filesystem::remove(draftPath);
    {
        PrefFile draft(draftPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A draft needs no journal, as one cut short is removed by the next Create. The value
        // column has no declared type, so 2.0 stays a float and does not come back as an integer.
        draft.Execute(
            "PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        for (const auto& [key, value] : values) draft.WriteKey(key, values);
        // SQLite cannot switch to a write-ahead log inside a transaction, so the commit comes
        // first. The mode is recorded in the file and holds for later openings.
        draft.Execute("COMMIT; PRAGMA journal_mode = WAL");
    }
    // A log left by the file's predecessor would be replayed into the new one.
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    std::filesystem::rename(draftPath, path);
}

PrefValues PrefFile::Read() {
    CheckIntegrity();
    PrefValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        if (auto value = ColumnValue(rows.get(), 1)) values.emplace(ColumnText(rows.get(), 0), std::move(*value));
    }
    // The file has been read to its end, so closing may fold the log in again.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PrefFile::Write(const PrefValues& values, const PrefKeys& changed) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : changed) WriteKey(key, values);
        Execute("COMMIT");
    } catch (const StorageError&) {
        // The result is ignored: if BEGIN itself failed there is nothing to roll back, and the
        // first error is the one to report.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ColumnText(check.get(), 0) != "ok") {
        throw DamagedFileError(fmt::format("{} fails its integrity check", path_));
    }
}

void PrefFile::WriteKey(const std::string& key, const PrefValues& values) {
    const auto entry = values.find(key);
    const bool kept = entry != values.end();
    // REPLACE serves new and existing keys alike. A key absent from the values was deleted in
    // memory, so its row goes; if it had none, nothing happens.
    const Statement change = Prepare(kept ? "REPLACE INTO prefs VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    Checked(Bind(change.get(), 1, key));
    if (kept) Checked(std::visit([&](const auto& value) { return Bind(change.get(), 2, value); }, entry->second));
    Step(change);
}

PrefFile::Statement PrefFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Checked(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PrefFile::Execute(const char* sql) { Checked(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

// True while there is a row to read, false once the statement has finished.
bool PrefFile::Step(const Statement& statement) { return Checked(sqlite3_step(statement.get())) == SQLITE_ROW; }

int PrefFile::Checked(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = fmt::format("{}: {}", path_, sqlite3_errmsg(database_.get()));
    // The statements are fixed, so a plain error means that the table is gone, as from a file cut to nothing.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFileError(message);
    throw StorageError(message);
}

}  // namespace qv
