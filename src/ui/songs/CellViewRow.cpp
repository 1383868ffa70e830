#include "ui/songs/CellViewRow.h"

namespace qv {

void CellViewRow::MusicPlayShow() {}

}  // namespace qv
