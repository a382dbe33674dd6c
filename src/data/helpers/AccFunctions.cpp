/*
 * Packs accessories into saved keys and back, finds which ones the account can still gain, and
 * works out what their abilities give. The key functions share one digit layout, so PackAccKey and
 * OffsetInAccKey have to change together, and keys already saved depend on it. Both the room check
 * and the draw rest on AccsOwnedBelow, and the ability functions read one table in AbilityOf.
 */
#include "data/helpers/AccFunctions.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "data/helpers/ChanceFunctions.h"
#include "engine/core/Text.h"

namespace {

// A key's decimal digits are CC00XXYYZZ: the count, then each offset plus 50.
constexpr int AccCountStep = 100'000'000;
constexpr int AccOffsetSpan = 100;
// Shifts offsets of -50 to 49 to digits of 0 to 99, so that no sign has to be stored.
constexpr int AccOffsetBias = 50;
constexpr int AccOffsetDigits = AccOffsetSpan * AccOffsetSpan * AccOffsetSpan;
// The largest count whose key fits a 32-bit int: 21 gives at most 2,100,999,999, while 22 would
// pass 2,147,483,647.
constexpr int MostAccsInKey = 21;

struct AbilityEntry {
    float valuePerPiece = 0;
    bool isShare = false;  // shown as a percentage
    int nameID = 0;        // text id
};

// An ability without a row gets zeros, which the functions below turn into a value of 0 and empty
// texts.
AbilityEntry AbilityOf(GameDefine::AccAbility inAbility) {
    using GameDefine::AccAbility;
    switch (inAbility) {
        case AccAbility::AttackSpeed: return {GameDefine::accAttackSpeedValue, true, 953030};
        case AccAbility::AttackRange: return {GameDefine::accAttackRangeValue, true, 953031};
        case AccAbility::Hp: return {GameDefine::accHpValue, false, 953032};
        case AccAbility::MoveSpeed: return {GameDefine::accMoveSpeedValue, false, 953033};
        case AccAbility::CoolTime: return {GameDefine::accCoolTimeValue, true, 953034};
        default: return {};
    }
}

// Count 3 with offsets (2, -5, 0) becomes the digits 52, 45, 50 and the key 300524550. Values out
// of range are clamped, so an offset of 70 is stored as 49.
int PackAccKey(int inCount, Vec3i inOffset) {
    const Vec3i digits = glm::clamp(inOffset + AccOffsetBias, 0, AccOffsetSpan - 1);
    return std::clamp(inCount, 1, MostAccsInKey) * AccCountStep +
           (digits.x * AccOffsetSpan + digits.y) * AccOffsetSpan + digits.z;
}

Vec3i OffsetInAccKey(int inKey) {
    // Drops the count and the two unused digits: 300524550 leaves 524550, which splits into 52,
    // 45, 50 and so (2, -5, 0).
    const int digits = inKey % AccOffsetDigits;
    return Vec3i{digits / (AccOffsetSpan * AccOffsetSpan), digits / AccOffsetSpan % AccOffsetSpan,
                 digits % AccOffsetSpan} -
           AccOffsetBias;
}

/// The ids of one slot's accessories (Max: of all) that the account owns fewer than `inCount` of.
std::vector<int> AccsOwnedBelow(GameDefine::AccType inAccType, int inCount) {
    const auto& owned = LocalPlayer::Account().accCollections;
    std::vector<int> accIDs;
    for (const TAcc* row : LocalPlayer::TableManager().accData.GetAllTable()) {
        if (inAccType != GameDefine::AccType::Max && row->accType != inAccType) continue;
        // An accessory without an entry counts as owned zero times. The contains test must come
        // first, as at() needs an existing id.
        if (!owned.contains(row->id) || owned.at(row->id)->accCount < inCount) accIDs.push_back(row->id);
    }
    return accIDs;
}

}  // namespace

std::shared_ptr<AccData> StaticFunction::AccKeyToAccData(int inAccID, int AccKey) {
    auto data = std::make_shared<AccData>(inAccID);
    data->accCount = AccKey / AccCountStep;
    data->SetPos(OffsetInAccKey(AccKey));
    return data;
}

int StaticFunction::AccDataToAccKey(const AccData& inData) {
    return PackAccKey(inData.accCount, {inData.posX, inData.posY, inData.posZ});
}

int StaticFunction::NearestAccKey(int inKey) {
    // A key below one count step holds no count, so it becomes one piece at zero offset,
    // 100505050. Any other is unpacked and packed again, which clears the two unused digits:
    // 312524550 becomes 300524550.
    return inKey < AccCountStep ? PackAccKey(1, Vec3i{0}) : PackAccKey(inKey / AccCountStep, OffsetInAccKey(inKey));
}

bool StaticFunction::IsAbleAcquireAcc() {
    return IsAbleAcquireAcc(GameDefine::AccType::Max);
}

bool StaticFunction::IsAbleAcquireAcc(GameDefine::AccType inAccType) {
    return !AccsOwnedBelow(inAccType, GameDefine::MaxAccCount).empty();
}

int StaticFunction::GetNewAccCollectionID(GameDefine::AccType inAccType) {
    std::vector<int> candidates = AccsOwnedBelow(inAccType, 1);
    // Duplicates are drawn only once every accessory of the slot has been owned, and then only
    // among those below the limit.
    if (candidates.empty()) candidates = AccsOwnedBelow(inAccType, GameDefine::MaxAccCount);
    return candidates.empty() ? GameDefine::InvalidID : PickOne(candidates);
}

float StaticFunction::GetAccAbilityValue(GameDefine::AccAbility accAbility, int inCount) {
    return AbilityOf(accAbility).valuePerPiece * inCount;
}

std::string StaticFunction::GetAccAbilityValueString(GameDefine::AccAbility accAbility, int inCount) {
    const AbilityEntry ability = AbilityOf(accAbility);
    if (ability.valuePerPiece == 0) return "";
    const float value = GetAccAbilityValue(accAbility, inCount);
    // Shares are stored as fractions, so a total of 0.06 is shown as 6 with a percent sign.
    return fmt::format("+{}{}", Text::FromFloat(ability.isShare ? value * 100 : value), ability.isShare ? "%" : "");
}

std::string StaticFunction::GetAccAbilityDesc(GameDefine::AccAbility accAbility) {
    const int nameID = AbilityOf(accAbility).nameID;
    return nameID == 0 ? "" : LocalPlayer::LocaleManager().GetLocaleString(nameID);
}
