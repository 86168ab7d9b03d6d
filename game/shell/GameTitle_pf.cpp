/*
 * Implements the title's device calls: it reads the title folder's meta information and the
 * current player's grade, and turns the device's application pop and view-frame change into calls
 * the portable code can make.
 */
#include "game/shell/GameTitle_pf.h"

#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"

#include <AppManager.h>
#include <GameViewFrameIO.h>
#include <SystemData.h>
#include <VXN/MetaInfo.h>
#include <VXN/PlayerProfile.h>
#include <VXN/System.h>

namespace game
{
GameTitle_pf::TitleInfo GameTitle_pf::ReadTitleInfo()
{
    TitleInfo info;
    const VXN::CMetaInfo meta(CSystemData::Instance()->GetCurrentTitlePath());
    // When the meta information is invalid, the TitleInfo defaults are returned unchanged.
    if (meta.IsValid())
    {
        info.productId = meta.GetProductId();
        info.partNumber = meta.GetPartNumber().raw();
        info.packageVersion = meta.GetPackageVersion().raw();
    }
    return info;
}

// A profile is built for the current player id on every call, and its grade is returned.
il::u8 GameTitle_pf::ProfileGrade() { return VXN::CPlayerProfile(VXN::CSystem().GetCurrentPlayerID()).GetGrade(); }

void GameTitle_pf::QueuePopApp(ilfw::Sequencer& sequencer)
{
    // The item calls PopApp on the application manager instance when the sequencer reaches it.
    sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<CAppManager, &CAppManager::PopApp>, CAppManager::Instance()));
}

void GameTitle_pf::ChangeViewFrame(const std::string& frame, const std::string& fallback)
{
    // Both names are converted to Glib::ustring for the view-frame call.
    CGameViewFrameIO::ChangeViewFrame(Glib::ustring(frame), Glib::ustring(fallback));
}
} // namespace game
