#include "Skript.h"
#include "engine/seats/Mensch.h"

#include <memory>
#include <vector>

namespace {

// The engine asks whoever sits at a seat; who sits there follows the player's settings.
class PlatzTest : public CSpielTest {
protected:
    static constexpr int kShop = 1;

    PlatzTest() {
        doc.disastersOn = false;
        Player(0).cash = 50000;
    }

    void Land() {
        Stand(0, kShop);
        engine.LandOnShop(kShop);
    }
};

TEST_F(PlatzTest, APersonHandedToAComputerIsAskedNoMore) {
    ui.buyAnswers = {false};
    Land();
    EXPECT_EQ(ui.offeredShops, (std::vector<int>{kShop}));
    EXPECT_EQ(Field(kShop).owner, kNobody);

    // In the middle of the game a computer takes the seat over: it decides for itself.
    Player(0).computer = true;
    Player(0).strength = EStaerke::Leicht;
    Land();
    EXPECT_EQ(ui.offeredShops, (std::vector<int>{kShop}));
    EXPECT_EQ(Field(kShop).owner, 0);
}

// A seat of another kind (a person at another computer) answers until the settings change.
TEST_F(PlatzTest, AGivenSeatAnswersUntilThePlayersSettingsChange) {
    struct CFern : CMensch {
        using CMensch::CMensch;
        bool BuysShop(int field) override {
            asked.push_back(field);
            return true;
        }
        std::vector<int> asked;
    };
    auto given = std::make_unique<CFern>(engine, 0);
    const CFern& remote = *given;
    engine.Seats().Give(0, std::move(given));
    Land();
    EXPECT_EQ(remote.asked, (std::vector<int>{kShop}));
    EXPECT_TRUE(ui.offeredShops.empty());
    EXPECT_EQ(Field(kShop).owner, 0);
    EXPECT_EQ(&engine.Seat(0), &remote);

    Player(0).computer = true;
    EXPECT_FALSE(engine.Seat(0).Person());
}

} // namespace
