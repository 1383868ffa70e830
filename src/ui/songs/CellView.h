#pragma once

#include "platform/scene/Component.h"
#include "ui/songs/RowData.h"

namespace qv {

// A view that the song list's scroller binds to one entry after another.
class CellView : public Component {
public:
    virtual void SetData(std::shared_ptr<const Data> data, int index) {
        _data = std::move(data);
        _index = index;
    }

protected:
    std::shared_ptr<const Data> _data;
    int _index = 0;  // The entry's place in the list.
};

}  // namespace qv
