#include "ui/songs/NewMusicListUIPanel.h"

namespace qv {

void NewMusicListUIPanel::Show() {}

}  // namespace qv
