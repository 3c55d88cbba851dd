/*
 * Keeps the teams, the profile, the settings and the progress of the guide. Edits go to the server
 * first and reach the record in the callback given to Request. Settings and guide bits work the
 * other way round: the record changes at once and the server is told with a Send that expects no
 * reply here. Other requests report finished guide steps through SetGuideBitDone, and CurGuideBit
 * works out from the same bits which step is next.
 */
#include <array>

#include "framework/debug/xdebug.h"
#include "messages/enum_names.h"
#include "player/request.h"

namespace {

// The order matters, because CurGuideBit answers with the first of these that is not done.
constexpr std::array KGuideSteps{Msg::EGuide_ChooseHero, Msg::EGuide_SetLeader, Msg::EGuide_StartCampaign,
                                 Msg::EGuild_Upgrade};

// Only the list of the given type is replaced, so changing the heroes of a team leaves its relics
// alone. Any other type changes nothing.
void FillSlots(Msg::Formation& formation, Msg::TItemType type, const std::vector<int32_t>& ids) {
    if (type == Msg::EHero) formation.mutable_hero_ids()->Assign(ids.begin(), ids.end());
    if (type == Msg::EGear) formation.mutable_gear_ids()->Assign(ids.begin(), ids.end());
}

}  // namespace

// ---- Teams

FormationPtr XRole::GetFormation(int index) const {
    // A bad index is logged and gives null, so callers have to test the result.
    if (index < 0 || index >= ExtendInfo().formations_size()) {
        XDebug::LogErrorFormat("GetFormation {0}", index);
        return nullptr;
    }
    return Record().Hold(ExtendInfo().formations(index));
}

void XRole::ReqChangeFormation(Msg::TItemType type, const FormationIds& ids, Reply<Msg::ChangeFormationA> reply) {
    // The callback later reads ids for all six teams, so a shorter list would be read past its
    // end. The reply is failed here because no request will be sent that could end it.
    if (ids.size() != KFormationCount) {
        XDebug::LogError("ids.Length != 6");
        return reply.Fail(TFailure::ENotSent);
    }
    StartTask(IE_ReqChangeFormation(type, ids, std::move(reply)));
}

Task XRole::IE_ReqChangeFormation(Msg::TItemType type, const FormationIds& ids, Reply<Msg::ChangeFormationA> reply) {
    Msg::ChangeFormationR request;
    request.set_type(type);
    // The teams carry no number in the message; their position is the index, so one entry is added
    // for each, in order.
    for (const std::vector<int32_t>& slots : ids) FillSlots(*request.add_infos(), type, slots);
    const auto apply = [this, type, ids](const auto&) {
        for (int index = 0; index < KFormationCount; ++index) {
            // A record with fewer than six teams skips the ones it lacks.
            if (const FormationPtr formation = GetFormation(index)) FillSlots(*formation, type, ids[index]);
        }
        SetGuideBitDone(Msg::EGuide_SetLeader);
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqChangeFormationName(int index, const std::string& newName, Reply<Msg::ChangeFormationNameA> reply) {
    StartTask(IE_ReqChangeFormationName(index, newName, std::move(reply)));
}

Task XRole::IE_ReqChangeFormationName(int index, const std::string& newName, Reply<Msg::ChangeFormationNameA> reply) {
    Msg::ChangeFormationNameR request;
    request.set_formation_index(index);
    request.set_name(newName);
    // The answer is not read, so the name stored is the one that was sent.
    const auto apply = [this, index, newName](const auto&) {
        if (const FormationPtr formation = GetFormation(index)) formation->set_name(newName);
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

// ---- Profile

void XRole::ReqRoleRename(const std::string& newName, Reply<Msg::RoleRenameA> reply) {
    StartTask(IE_ReqRoleRename(newName, std::move(reply)));
}

Task XRole::IE_ReqRoleRename(const std::string& newName, Reply<Msg::RoleRenameA> reply) {
    Msg::RoleRenameR request;
    request.set_newname(newName);
    // Here the answer decides: the name, the count of renames and the gems left are all taken from
    // it, not from what was typed.
    const auto apply = [this](const Msg::RoleRenameA& answer) {
        SetItemNum(Msg::EGem, 0, answer.curgem());
        Record()->set_name(answer.newname());
        Record()->set_renametimes(answer.renametimes());
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqChangeRoleInfo(int32_t nationIndex, const std::string& intro, int32_t canBeInviteByClan,
                              Reply<Msg::ChangeRoleInfoA> reply) {
    StartTask(IE_ReqChangeRoleInfo(nationIndex, intro, canBeInviteByClan, std::move(reply)));
}

Task XRole::IE_ReqChangeRoleInfo(int32_t nationIndex, const std::string& intro, int32_t canBeInviteByClan,
                                 Reply<Msg::ChangeRoleInfoA> reply) {
    Msg::ChangeRoleInfoR request;
    request.set_nationindex(nationIndex);
    request.set_intro(intro);
    request.set_canbeinvitebyclan(canBeInviteByClan);
    // The callback keeps a copy of the whole request, so the record gets exactly the values that
    // were sent.
    const auto apply = [this, request](const auto&) {
        Record()->set_intro(request.intro());
        Record()->set_nationindex(request.nationindex());
        Record()->set_canbeinvitebyclan(request.canbeinvitebyclan());
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqAdminAddGems(const Msg::AdminAddGemsR& request, Reply<Msg::AdminAddGemsA> reply) {
    StartTask(IE_ReqAdminAddGems(request, std::move(reply)));
}

Task XRole::IE_ReqAdminAddGems(const Msg::AdminAddGemsR& request, Reply<Msg::AdminAddGemsA> reply) {
    // No callback is given, so the record's gem count is not changed by this method.
    return Request(request, std::move(reply));
}

// Normally the result is the record's own settings, created if absent, and editing them edits the
// record. Without extend_info it is a detached object with default values, and edits to it are
// lost.
std::shared_ptr<Msg::Settings> XRole::ServerSettings() {
    if (!Record()->has_extend_info()) return std::make_shared<Msg::Settings>();
    return Record().Hold(*Record()->mutable_extend_info()->mutable_settingdata());
}

// Uploads the settings as they stand in the record, so change the object from ServerSettings first
// and call this afterwards.
void XRole::NotifyChangeServerSetting() {
    Msg::SettingUploadR upload;
    *upload.mutable_settingdata() = *ServerSettings();
    Send(upload);
}

// ---- The guide

bool XRole::IsGuideDone(Msg::TGuideBit bit) const {
    // Each step is one bit of a mask. With guidebits at 5, a bit of 4 counts as done and a bit of
    // 2 does not.
    return (Record()->guidebits() & bit) != 0;
}

void XRole::SetGuideBitDone(Msg::TGuideBit bit) {
    // Callers report a step each time its action succeeds, for instance at every hero power-up.
    // This test keeps the server from being told again.
    if (IsGuideDone(bit)) return;
    Record()->set_guidebits(Record()->guidebits() | bit);
    XDebug::LogWarningFormat("SetGuide Done: {0}", Messages::TextName(bit));
    Msg::NotifyGuideBitChangeR notice;
    notice.set_donebit(bit);
    Send(notice);
}

// Steps can be finished out of order. If the hero is chosen and a campaign started but no leader
// set, the answer is EGuide_SetLeader, and EGuide_None comes only when all are done.
Msg::TGuideBit XRole::CurGuideBit() const {
    for (const Msg::TGuideBit step : KGuideSteps) {
        if (!IsGuideDone(step)) return step;
    }
    return Msg::EGuide_None;
}
