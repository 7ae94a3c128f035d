// One jinhua seat's three cards and the marks of the seat's situation: looked, gave up, lost a
// comparison, winner (with the frame around the hand), and the picture of the hand type the
// server judged. The table keeps one a view; the deal layer animates its card sprites.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"
#include "games/cards/SeatHandNode.h"
#include "games/seat/jinhua/JHTypes.h"

// The pictures of a seat that is out or waiting, by CardStateType.
enum JH_CardStateType : int {
    JH_CardStateType_GaveUp = 0,    // "Public/Card/poker_qipai.png"
    JH_CardStateType_Lost = 1,      // "Public/Card/poker_shupai.png"
    JH_CardStateType_FaceDown = 2,  // the back
    JH_CardStateType_Count = 3,
};

// The hand-type pictures by jhPaixingSlot (types 0 to 5, then 99).
extern const std::array<std::string, kJHPaixingPictures> JHResultTypePicTable;
extern const char* const kJHLookedBackPicture;  // "Public/Card/jinhua_xs_kanpai.png"
extern const char* const kJHLostCardPicture;    // "Public/Card/poker_shupai.png"
extern const char* const kJHGaveUpCardPicture;  // "Public/Card/poker_qipai.png"

// The sprite shows the picture of a hand type through jhPaixingSlot; a type without a slot hides
// it and looks up no frame (logged under `owner`, but for JH_Paixing_None).
void showJHPaixing(engine::Sprite* sprite, int type, const char* owner);

class JHHandCardNode : public SeatHandNode {
public:
    ENGINE_CREATE_FUNC(JHHandCardNode)
    static constexpr int kCardCount = JinhuaGame::kHandCards;

    JHHandCardNode() : SeatHandNode(kCardCount) {}
    bool init() override;

    // A code outside 0 to 54 is logged and changes nothing; so does an index outside 0 to 2.
    void setCard(int index, int code) override;
    void showCard(bool visible);
    // On: the three cards show the back of a looked hand. The mark sprite is hidden either way.
    void showMingPai(bool on);
    // The gave-up mark is hidden (the cards' picture tells it).
    void showQipai(bool on);
    // The winner mark and its frame shown or hidden; the gave-up and looked marks hidden.
    void showWin(bool on);
    // The three cards take the picture of the state; every mark is hidden. Other values change
    // nothing.
    void setCardStateType(int type);
    // The picture of the hand type through jhPaixingSlot; a type without a slot (-1 among them)
    // hides the picture and looks up no frame.
    void setPaixing(int type);
    // The cards hidden and face down, the type picture hidden.
    void resetUI();

    engine::Sprite* getPaixingSprite() const { return paixing_; }
    engine::Sprite* getWinSprite() const { return win_; }
    engine::Sprite* getFrameSprite() const { return frame_; }

private:
    engine::Sprite* child(const char* name) const;

    engine::Sprite* frame_ = nullptr;
    engine::Sprite* win_ = nullptr;
    engine::Sprite* qipai_ = nullptr;
    engine::Sprite* mingpai_ = nullptr;
    engine::Sprite* paixing_ = nullptr;
};
