/*
 * Takes friend links, both from the launch and while running, and offers their codes in the
 * friends overlay. The listener only stores the latest code; a routine looks each frame and holds
 * it back until the walk has started and no find is busy.
 */
#include "Demo/Display/DemoShelf.h"
#include "Demo/Finds/DemoFinds.h"
#include "Demo/UI/DemoUI.h"
#include "Demo/UI/FriendLink.h"
#include "Engine/Platform/Links.h"

namespace Quillmarsh::Demo {
namespace {

/// An overlay at least this far faded in is taken as open.
constexpr float OpenEnough = 0.5f;

}  // namespace

void DemoUI::ListenForFriendLinks()
{
    Links::Activated().Listen(*this, [this](const std::string& address) { OnFriendLink(address); });
    OnFriendLink(Links::LaunchAddress());
    StartRoutine(OfferFriendLinks());
}

void DemoUI::OnFriendLink(std::string_view address)
{
    if (std::optional<std::string> code = FriendLinkCode(address)) _linkCode = std::move(code);
}

Routine DemoUI::OfferFriendLinks()
{
    for (;;) {
        co_await NextFrame();
        if (!_linkCode || !Started() || !shelf || (finds && finds->Busy())) continue;

        const std::string code = *_linkCode;
        // Cleared before the wait below, so a link that arrives meanwhile is kept for the next
        // round.
        _linkCode.reset();
        if (!shelf->IsOpen()) {
            shelf->Open();
            co_await NextFrame();
        }
        // Comes before the status is set, because SetFriends writes that line too.
        if (_friendsUI->alpha < OpenEnough) SetFriends(true);
        _addCode->SetValue(code);
        _friendsStatus->text = "Add " + code + " as a friend? Tap Add.";
    }
}

}  // namespace Quillmarsh::Demo
