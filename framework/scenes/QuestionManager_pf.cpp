/*
 * Launches a tutorial by pushing the app at path onto the application manager with the argument
 * text.
 */
#include "framework/scenes/QuestionManager_pf.h"

#include "AppManager.h"

namespace ilfw
{
void QuestionManager_pf::PushTutorial(const std::string& path, const std::string& arguments)
{
    CAppManager::Instance()->PushApp(Glib::ustring(path), arguments.c_str());
}
} // namespace ilfw
