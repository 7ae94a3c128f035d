/*
 * Builds the table's panels and drives them through a round. startDeal puts the cards into the
 * plain hand nodes and queues their sprites on the deal layer; beginShowResult then swaps in the
 * final hands and lights the winners, and applyRoundRecords adds the round to the grid. The hand,
 * deal and grid pointers are used unchecked, so createGamePanels has to run before these steps.
 * Card and result data are read from the delegate's room record at each step.
 */
#include "games/banker/niuniu2/NN2GameScene.h"

#include "games/banker/BankerTableScene.inl"
#include "games/banker/niuniu2/NN2Res.h"

// The base's method bodies come from the .inl included above; this line generates them for this
// table's traits.
template class BankerTableScene<NN2SceneTraits>;

const BankerSceneLook& NN2SceneTraits::look() {
    // Filled by position, so the entries must keep the field order of BankerSceneLook. The static
    // object is built on the first call and stays valid for callers that keep the reference.
    static const BankerSceneLook look = {
        "banker niuniu table",
        "NN2GameScene.csb",
        "NN2RoomNode.csb",
        "NN2PlayerListNode.csb",
        "NN2ResultLayer.csb",
        100,
        {},
        "Sound/Niuniu2/NN2_Clock.mp3",
        "Sound/Niuniu2/NN2_Chear.mp3",
        "Sound/Niuniu2/NN2_Chip.mp3",
        "Sound/Niuniu2/NN2_Game_Start.mp3",
        "Sound/Niuniu2/NN2_Game_Over.mp3",
        {"Niuniu2/baibian_ts_qiehuanxinzhuangjia.png", "Niuniu2/baibian_ts_duanxianchonglian.png",
         "Niuniu2/baibian_ts_kaishixiazhu.png"},
        NN2ChipPicTable.data(),
        NN2ChipValuePicTable.data(),
    };
    return look;
}

engine::Scene* NN2GameScene::createScene() { return createSceneFor<NN2GameScene>(GAME_NIUNIU2); }

void NN2GameScene::createGamePanels() {
    grid_ = NN2HistoryCircleNode::create();
    grid_->setPosition(markerPosition("Node_HistoryNode"));
    addChild(grid_);
    engine::Node* places = rootChild("Panel_cardpos");
    for (int hand = 0; hand < BankerNiuniuGame::kHands; ++hand) {
        // A place missing from the layout does not stop the setup: its two hand nodes are still
        // created, at the origin, so the arrays hold no null pointers.
        engine::Node* place = places ? places->getChildByTag(kTagHandPlace + hand) : nullptr;
        const engine::Vec2 at = place ? place->getPosition() : engine::Vec2();
        hands_[size_t(hand)] = NN2HandCardNode::create();
        hands_[size_t(hand)]->setPosition(at);
        addChild(hands_[size_t(hand)]);
        // Same position as the plain node: the two are alternative views of one hand, and
        // showPlayerCardAndResult picks between them.
        hands2_[size_t(hand)] = NN2HandCardNode2::create();
        hands2_[size_t(hand)]->setPosition(at);
        addChild(hands2_[size_t(hand)]);
    }
    deal_ = NN2UIOutCardLayer::create();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    deal_->setStartPoint(engine::Vec2(win.width / 2, win.height / 2));
    deal_->setPosition(0, 0);
    addChild(deal_);
    if (auto* list = dynamic_cast<engine::ui::Widget*>(getTableButton(kTagPlayerList))) {
        list->setVisible(false);
        list->setEnabled(false);
    }
}

void NN2GameScene::resetGameUI() {
    setFlashLightWithoutAct(BankerHand, false);
    // A deal on its way stops: its flying cards go, and no card lands on the new table.
    deal_->reset();
    deal_->removeAllChildren();
    for (int hand = 0; hand < BankerNiuniuGame::kHands; ++hand) {
        hands_[size_t(hand)]->resetDefault();
        // Hidden as a whole node, because its cards are switched on once in init and not again for
        // a new round.
        hands2_[size_t(hand)]->setVisible(false);
    }
}

void NN2GameScene::showCanBet() { getNN2BankInfo()->setKeXiaFenText(getGameDelegate()->getRoomInfo().getCanChipValue(0)); }

void NN2GameScene::enterHistories() { grid_->setHistoryList(getGameDelegate()->getRoomInfo().getLuziStr()); }

void NN2GameScene::showPlayerCardAndResult() {
    const NN2RoomInfo room = getGameDelegate()->getRoomInfo();
    for (int hand = 0; hand < BankerNiuniuGame::kHands; ++hand) {
        NN2HandCardNode* plain = hands_[size_t(hand)];
        NN2HandCardNode2* typed = hands2_[size_t(hand)];
        // Both views are cleared first, so a hand skipped below cannot keep the cards of an
        // earlier round. This also stops actions still running on the plain node's cards.
        plain->resetDefault();
        typed->setVisible(false);
        if (!room.hasHand(hand)) continue;  // a hand the server sent unreadable shows empty
        for (int i = 0; i < BankerNiuniuGame::kHandCards; ++i) {
            plain->setCard(i, room.getCardInfo(hand, i));
            typed->setCard(i, room.getCardInfo(hand, i));
        }
        const int type = room.getCardTypeInfo(hand);
        // A hand with a type goes to the typed node, while the plain node's cards stay hidden from
        // the reset above. A hand of type NiuNone has no type picture, so the plain node shows it
        // with its own result sprites.
        if (type != NiuNone) {
            typed->setVisible(true);
            typed->setResult(type);
        } else {
            plain->setVisible(true);
            plain->showResult(true);
            for (int i = 0; i < BankerNiuniuGame::kHandCards; ++i) plain->showCard(i, true);
        }
    }
}

float NN2GameScene::startDeal() {
    const NN2RoomInfo room = getGameDelegate()->getRoomInfo();
    deal_->setVisible(true);
    // One card to each readable hand per round, the highest hand index (the banker) first. With
    // all five hands that is 25 cards, and 25 * (0.02 + 0.1) s = 3 s, which ends before the final
    // hands at 4 s. The delay returned is the same when hands are skipped.
    for (int i = 0; i < BankerNiuniuGame::kHandCards; ++i) {
        for (int hand = BankerNiuniuGame::kHands - 1; hand >= 0; --hand) {
            if (!room.hasHand(hand)) continue;
            NN2HandCardNode* node = hands_[size_t(hand)];
            node->setVisible(true);
            node->setCard(i, room.getCardInfo(hand, i));
            if (engine::Sprite* card = node->getSpriteCard(i)) deal_->addObject(card);
        }
    }
    deal_->executeAction();
    return kFinalHandsAt;
}

void NN2GameScene::setFlashLight(const std::string& mask) {
    const int value = mask.empty() ? -1 : winMaskValue(mask[0]);
    // Needed before the bit tests: -1 has all bits set and would light all the areas.
    if (value < 0) return;
    for (int area = Tian; area <= Huang; ++area) {
        // The highest of the four bits belongs to area 0. Mask "a" is 10 = 8 + 2 and lights areas
        // 0 and 2; "0" lights none.
        if (value & (8 >> area)) setFlashLight(area);
    }
}

void NN2GameScene::beginShowResult() {
    showPlayerCardAndResult();
    const NN2RoomInfo room = getGameDelegate()->getRoomInfo();
    // The mask has bits for the four areas alone, so the banker's light is decided by the banker's
    // win amount.
    if (room.getResultBankWin() > 0) setFlashLight(int(BankerHand));
    setFlashLight(room.getBenjuLuziStr());
}

// The round's code joins the grid; an empty code adds no round.
void NN2GameScene::applyRoundRecords() {
    const std::string mask = getGameDelegate()->getRoomInfo().getBenjuLuziStr();
    // addHistoryList drops the oldest round for the one it appends, so calling it without a code
    // would cost a real round.
    if (!mask.empty()) grid_->addHistoryList(mask[0]);
}
