/*
 * Builds the record of a reward in two steps. `_RefreshData` notes what the offer tells
 * beforehand, which is type, id and picture; `Completed` adds what the server granted once it has
 * settled. Where no slot was involved, `UnslottedReward` makes the record from the grant alone.
 */
#include "cashout/pieces/RewardSlot.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "frame/currency/AssetUtil.h"
#include "frame/events/GameEventManager.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

bool IsCurrency(const std::string& type) {
    return type == DebrisConfig::kCoins || type == DebrisConfig::kCash;
}

/// Whether the app has the picture itself, and the server tells the amount.
bool IsCounted(const std::string& type) {
    return IsCurrency(type) || type == DebrisConfig::kProp;
}

/// Gives the record its type and the app's own picture of that; for a prop it draws one.
void Become(AccountData& record, const std::string& type) {
    record.type = type;
    if (IsCurrency(type)) {
        record.img = AssetUtil::GetCurrencySprite(type);
    } else if (type == DebrisConfig::kProp) {
        // Number and picture come from one draw, so the prop that is shown is also the one handed
        // over.
        const TvPropConfig::PropInfo prop = AssetUtil::GetPropInfo();
        record.proid = NumberText(prop.id);
        record.img = prop.icon;
    }
}

}  // namespace

void RewardSlot::_Init() {
    m_Image = FittedPicture::On(Find("**/m_Image"));
    m_SmallPic = Find("**/m_SmallPic");
}

void RewardSlot::_RefreshData(const OfferData& data) {
    m_offer = data;
    const bool isPiece = data.type == DebrisConfig::kPiece;
    if (IsCounted(data.type)) {
        Become(m_AccountData, data.type);
        m_Image->Show(m_AccountData.img);
    } else if (isPiece || data.type == DebrisConfig::kSurprise) {
        // A surprise is noted as a piece for now; `Completed` sets the real type when the grant is
        // known.
        m_AccountData.type = DebrisConfig::kPiece;
        // The picture on show stands in until the load delivers the offered one.
        m_AccountData.img = m_Image->Shown();
        m_Image->Load(data.img_drs, Bind([this](const SpritePtr& picture) { m_AccountData.img = picture; }));
    } else {
        return;
    }
    m_AccountData.id = data.id;
    m_SmallPic->SetActive(isPiece);
}

AccountData RewardSlot::Completed(AccountData record, const OfferData& offer, const AccountData& granted) {
    const bool isSurprise = offer.type == DebrisConfig::kSurprise;
    // A surprise takes the granted type, while a plain offer keeps its own whatever the grant
    // says.
    const std::string& type = isSurprise ? granted.type : offer.type;
    if (type == DebrisConfig::kPiece) {
        record.type = type;
        record.img_drs = granted.img_drs;
        record.count = 1;
    } else if (IsCounted(type)) {
        // A plain offer went through this in `_RefreshData`. Repeating it for a prop would draw
        // again and could swap the prop the player was shown.
        if (isSurprise) Become(record, type);
        // With a granted count of 3, an offered prop counts 3 and a surprise prop 1; coins and
        // cash take the granted count either way.
        record.count = isSurprise && type == DebrisConfig::kProp ? 1 : granted.count;
    }
    return record;
}

AccountData RewardSlot::UnslottedReward() {
    AccountData record = DebrisDataManager::ins().GetAccountData();
    // The type is assigned to itself here, which does no harm; the call is made for the picture
    // and the prop's number.
    Become(record, record.type);
    if (record.type == DebrisConfig::kPiece) record.count = 1;
    return record;
}

void RewardSlot::GrantProp(const AccountData& record) {
    if (record.type != DebrisConfig::kProp) return;
    GameEventManager::Dispatch(eventType::LUCKY_SLOT, {record.proid, record.count});
}

}  // namespace Torvane::SDK
