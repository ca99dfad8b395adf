#include "models/Urkunde.h"

#include "core/Buchungen.h"
#include "core/Geld.h"
#include "core/texts/Brett.h"
#include "core/texts/Handel.h"
#include "core/texts/Kauf.h"

CUrkunde::CUrkunde(CKontorixDoc& doc, int field, EUrkundeModus mode)
    : m_doc(doc), m_field(IsValidField(field) ? field : 0), m_mode(mode),
      m_help(doc, kHelpContext) {}

std::string CUrkunde::Title() const {
    return m_doc.LoadText(kOffsetDeedTitle);
}

std::string CUrkunde::Name() const {
    return m_doc.FieldName(m_field);
}

std::string CUrkunde::Owner() const {
    return Shop().HasOwner() ? m_doc.players[Shop().owner].name : m_doc.LoadText(kOffsetNobody);
}

std::string CUrkunde::CurrentFee() const {
    return m_doc.FormatMoney(Shop().VisitFee(Shop().level));
}

std::vector<CUrkundenzeile> CUrkunde::Table() const {
    std::vector<CUrkundenzeile> rows;
    for (int k = 0; k < kLevelCount; ++k)
        rows.push_back({m_doc.LoadText(LevelNameOffset(k)), m_doc.FormatMoney(Shop().prices[k]),
                        m_doc.FormatMoney(Shop().VisitFee(k))});
    return rows;
}

bool CUrkunde::IsBusiness() const {
    return Shop().IsBusiness();
}

bool CUrkunde::OffersPurchase() const {
    return IsBusiness() && m_mode == EUrkundeModus::Buying;
}

std::string CUrkunde::AcceptText() const {
    return OffersPurchase() ? m_doc.LoadText(kOffsetBuy) : "&OK";
}

std::string CUrkunde::DeclineText() const {
    return m_doc.LoadText(kOffsetDoNotBuy);
}

bool CUrkunde::ShowsExpand() const {
    const CFeld& f = Shop();
    // A deed opened from a negotiation is for looking only, like its sell and mark buttons.
    return IsBusiness() && m_mode != EUrkundeModus::Negotiation &&
           m_doc.OwnsWholeChain(f.chain, m_doc.current) &&
           m_doc.SoldShopCount() >= m_doc.shopsSoldBeforeBuilding &&
           m_doc.SameChainAsPosition(m_doc.current, m_field);
}

// Only the owner standing on his shop can sell it, and never from a negotiation.
bool CUrkunde::ShowsSell() const {
    return IsBusiness() && m_mode != EUrkundeModus::Negotiation && Shop().owner == m_doc.current &&
           m_doc.Current().position == m_field;
}

bool CUrkunde::ShowsMark() const {
    return IsBusiness() && m_mode != EUrkundeModus::Negotiation;
}

std::string CUrkunde::MarkText() const {
    return m_doc.LoadText(Shop().marked ? kOffsetUnmark : kOffsetMark);
}

CMeldung CUrkunde::SellRefusal() const {
    if (Shop().level > 0)
        return TableMessage(m_doc, kOffsetOnlyEmptyShops);
    if (m_doc.ChainHasExpansion(Shop().chain))
        return TableMessage(m_doc, kOffsetPartlyExpandedChain);
    return {};
}

std::string CUrkunde::SellQuestion() const {
    return m_doc.LoadText(kOffsetSellQuestion);
}

CErgebnis ApplyDeedChoice(CKontorixDoc& doc, int field, EUrkundenwahl choice) {
    if (!IsValidField(field) || !doc.fields[field].IsBusiness())
        return {};
    CFeld& shop = doc.fields[field];
    if (choice == EUrkundenwahl::Mark) {
        shop.marked = !shop.marked;
        return {true, {}};
    }
    if (choice != EUrkundenwahl::Sell || shop.owner != doc.current || shop.level > 0 ||
        doc.ChainHasExpansion(shop.chain))
        return {};
    // The shop was counted in the wealth all along: the price comes back as cash and the
    // wealth stays, so a player at the wealth cap can still sell and is paid for it.
    CSpieler& p = doc.Current();
    const int price = shop.prices[0];
    const bool wholeChain = doc.OwnsWholeChain(shop.chain, p.index);
    CBooking sale = doc.Booking(EEreignis::ShopSold, p.index);
    if (!p.ReceiveFromProperty(price))
        return {};
    sale.Book([&](CEreignis& e) {
        e.field = field;
        e.amount = price;
    });
    // A chain that is no longer whole is no longer insured: the premiums come back.
    if (wholeChain)
        for (int kind = 0; kind < kDisasterCount; ++kind)
            EndInsurance(doc, p.index, shop.chain, kind);
    shop.owner = kNobody;
    return {true, {}};
}
