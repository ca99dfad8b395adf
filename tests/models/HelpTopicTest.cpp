/*
 * Checks that each dialog model sets the document's help topic for as long as it exists and
 * restores the previous topic when destroyed. Each row builds one model through a factory and
 * names the topic it expects. The fixture gives two players their shops and puts player 0 on a
 * field of the other's, so models that need owned fields or a visit can be built.
 */
#include "Skript.h"
#include "models/Ausbau.h"
#include "models/Besuch.h"
#include "models/Festgeld.h"
#include "models/Mitspieler.h"
#include "models/Urkunde.h"
#include "models/Versicherung.h"
#include "models/Zusammenstellen.h"
#include "models/casino/Einsatz.h"
#include "models/casino/Karten.h"
#include "models/casino/Wuerfel.h"

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Every dialog's model sets the help topic of its page (F1 opens it) for as long as it lives,
// then gives back the one before.
struct CThemaRow {
    const char* name;
    // Returns the model behind a type-erased shared pointer; the control block still destroys the
    // real model type, so its destructor runs and restores the topic.
    std::function<std::shared_ptr<const void>(CKontorixDoc&)> open;
    int topic;
};

// Lets googletest print a row by its name in failure messages instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const CThemaRow& row) {
    return out << row.name;
}

// Player 1 owns the pharmacies (fields 1, 3, 4) and visits player 2's sports shops (6, 8, 9).
class HelpTopicTest : public CSpielTest, public ::testing::WithParamInterface<CThemaRow> {
protected:
    HelpTopicTest() {
        Own(0, {1, 3, 4});
        Own(1, {6, 8, 9});
        Stand(0, 8);
    }
};

TEST_P(HelpTopicTest, HeldWhileOpenThenTheOneBefore) {
    // Two starting topics show that the model restores whatever was set before, not a fixed value.
    for (int before : {0, 7}) {
        doc.helpContext = before;
        {
            // The inner scope ends the dialog's lifetime before the restored topic is checked.
            const auto dialog = GetParam().open(doc);
            EXPECT_EQ(doc.helpContext, GetParam().topic);
        }
        EXPECT_EQ(doc.helpContext, before);
    }
}

// Captures the constructor arguments by value, so each call of the returned function builds a
// fresh model.
template <typename TModel, typename... TArgs>
std::function<std::shared_ptr<const void>(CKontorixDoc&)> Open(TArgs... args) {
    return [=](CKontorixDoc& doc) { return std::make_shared<const TModel>(doc, args...); };
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpTopicTest,
                         ::testing::Values(CThemaRow{"Expansion", Open<CAusbau>(1), 102},
                                           CThemaRow{"Visit", Open<CBesuch>(8), 103},
                                           CThemaRow{"Stake", Open<CEinsatz>(), 104},
                                           CThemaRow{"SetupOwner", Open<CZusammenstellen>(1), 107},
                                           CThemaRow{"Deposit", Open<CFestgeld>(), 108},
                                           CThemaRow{"CardGame", Open<CKarten>(1000), 110},
                                           CThemaRow{"DiceGame", Open<CWuerfel>(500), 111},
                                           CThemaRow{"Deed",
                                                     Open<CUrkunde>(3, EUrkundeModus::Board), 114},
                                           CThemaRow{"SetupPrices", Open<CPreise>(1), 115},
                                           CThemaRow{"PlayerSetup", Open<CMitspieler>(), 118},
                                           CThemaRow{"Insurance", Open<CVersicherung>(), 120}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
