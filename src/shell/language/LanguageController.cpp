/*
 * Looks textID up in the current language and writes it to the Label and the WorldText on the same
 * node, whichever exist. After a language change, an enabled component keeps its old text until
 * UpdateContent runs again.
 */
#include "shell/language/LanguageController.h"

#include "platform/graphics/WorldText.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"

namespace qv {

void LanguageController::OnEnable() { UpdateContent(); }

void LanguageController::UpdateContent() {
    if (textID == 0) return;
    if (Label* label = node().Get<Label>()) label->text = Utilitys::GetInfoById(textID);
    if (WorldText* text = node().Get<WorldText>()) text->text = Utilitys::GetInfoById(textID);
}

}  // namespace qv
