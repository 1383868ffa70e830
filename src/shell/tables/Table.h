#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace qv {

// Rows by id. Iterating gives them in the order of their file, on which "the first row wins" depends.
template <class Row>
class Table {
public:
    void Set(int id, Row row) {
        const auto [place, isNew] = places_.try_emplace(id, rows_.size());
        if (isNew) rows_.emplace_back();
        rows_[place->second] = std::move(row);
    }

    const Row* Find(int id) const {
        const auto place = places_.find(id);
        return place == places_.end() ? nullptr : &rows_[place->second];
    }

    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
    std::map<int, std::size_t> places_;
};

}  // namespace qv
