/*
 * Runs one board tile: its animation, taps, fall and removal. A kind is set through BlockID, which
 * swaps the animation set, whereas Shake only tells the animator which kind comes next and a
 * coroutine adopts it once the matching state is reached. Taps and falls are passed to the board
 * as cells. Dest marks the tile REMOVING at once, which ends its taps and falls, and the later
 * Remove event has the board fill the cell and destroys the tile.
 */
#include "puzzle/Block.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Random.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "puzzle/Mgr_GameOver.h"
#include "puzzle/Mgr_Playboard.h"
#include "shell/Mgr_Audio.h"

ENGINE_REGISTER_COMPONENT(Block);
ENGINE_REGISTER_ANIMATION_EVENT(Block, AnimCallback);

using STATE = Mgr_Playboard::STATE;

// The order must follow ID: Awake loads entry k into anims[k], and BlockID picks from there by
// kind number.
const std::array<const char*, Block::KindCount> Block::AnimationSets = {
    "Game/001_Block/001_Animations/BlockA", "Game/001_Block/001_Animations/BlockB",
    "Game/001_Block/001_Animations/BlockC", "Game/001_Block/001_Animations/BlockD",
    "Game/001_Block/001_Animations/BlockE"};

namespace {
// The states a set's shake ends in, by the kind they lead to.
constexpr std::array<const char*, Block::KindCount> kNormalStates = {"Normal_A", "Normal_B", "Normal_C", "Normal_D",
                                                                     "Normal_E"};
}  // namespace

bool Block::Pos::isTop() const { return y >= Mgr_Playboard::BOARD_Y - 1; }

// Computed unsigned because signed overflow is undefined in C++. Pos(0, 0) gives 985508886 and
// Pos(0, 1) gives 985508887.
std::int32_t Block::Pos::GetHashCode() const {
  // Wrapping 32-bit arithmetic: x * -1521134295 + y + 985508886.
  const std::uint32_t h = static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(-1521134295) +
                          static_cast<std::uint32_t>(y) + 985508886u;
  return static_cast<std::int32_t>(h);
}

void Block::Awake() {
  anim = GetComponent<engine::Animator>();
  for (int k = 0; k < KindCount; ++k) anims[k] = engine::Resources::Load<engine::AnimatorController>(AnimationSets[k]);
}

// A replacement made just before a pause starts after it, so it takes the state
// that holds now as well as every later one.
void Block::Start() {
  if (Mgr_Playboard* board = Mgr_Playboard::instance.get()) {
    auto follow = [this](STATE state) {
      if (anim) anim->speed(state == STATE::PAUSE ? 0.f : 1.f);
    };
    follow(board->currentState());
    stateChanged_ = board->OnChangeState.Subscribe(follow);
  }
  StartCoroutine(IdleAnim());
  StartCoroutine(ChangeCallback());
}

// The handler captures this, so the subscription must not outlive the tile.
void Block::OnDestroy() { stateChanged_.Reset(); }

void Block::BlockID(ID value) {
  blockid = value;
  if (!anim) return;
  if (value != ID::REMOVING) anim->runtimeAnimatorController(anims[static_cast<int>(value)]);
  anim->Rebind();
}

void Block::Position(Pos value) {
  _position = value;
  SetPosition();
}

void Block::SetPosition() {
  transform()->localPosition(
      Mgr_Playboard::CellOffset(static_cast<float>(_position.x), static_cast<float>(_position.y)));
}

// The bounds 0 and 4 keep the draw among the five kinds, so REMOVING cannot come up.
Block::ID Block::ChangeID() { return static_cast<ID>(engine::Random::Int(0, KindCount - 1)); }

void Block::BlockGenerate(std::optional<ID> id) { BlockID(id ? *id : ChangeID()); }

// blockid keeps the old kind until ChangeCallback sees the animator arrive in the new kind's
// state.
void Block::Shake() {
  if (!anim) return;
  anim->SetTrigger("Shake");
  anim->SetInteger("NEXT_ID", static_cast<int>(ChangeID()));
}

void Block::Dest() {
  // A second call would rebind the animator and start the removal over.
  if (blockid == ID::REMOVING) return;
  BlockID(ID::REMOVING);
  if (anim) anim->SetTrigger("Remove");
}

void Block::OnPointerDown(engine::PointerEventData&) { CheckBlockRemove(); }

void Block::CheckBlockRemove() {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  if (blockid == ID::REMOVING || !board || board->currentState() != STATE::PLAY) return;
  board->MatchBlocks(_position);
}

// Goes down a cell at a time while the board's isCheckDown agrees; if it refuses at once, or there
// is no board, the starting cell comes back.
Block::Pos Block::FindFloor(Pos pos) const {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  while (board && board->isCheckDown(pos)) pos = pos.down();
  return pos;
}

// Falls in every state, pauses included.
void Block::Update() {
  Mgr_Playboard* board = Mgr_Playboard::instance.get();
  // A tile stays put in the bottom row or on an occupied cell. Otherwise the search starts one
  // cell down, so a tile at (2, 5) above an empty (2, 4) lands there or lower.
  if (!board || blockid == ID::REMOVING || _position.y < 1 || board->_Block(_position.down())) return;
  board->BlockMove(_position, FindFloor(_position.down()));
}

engine::Routine Block::IdleAnim() {
  while (true) {
    co_await engine::WaitForSeconds(engine::Random::Int(10, 79));
    Mgr_GameOver* over = Mgr_GameOver::instance();
    // Game over ends the idling for good, while a pause only skips this turn and draws a new wait.
    if (over && over->isGameOver) co_return;
    Mgr_Playboard* board = Mgr_Playboard::instance.get();
    if (!board || board->currentState() == STATE::PAUSE) continue;
    if (anim) anim->SetTrigger("Idle");
    Mgr_Audio* audio = Mgr_Audio::instance();
    // The idle sounds must follow BLOCK_IDLE_A in kind order: kind C adds 2. REMOVING would add 5,
    // beyond the five kinds, so it is left out.
    if (audio && blockid != ID::REMOVING)
      audio->Play(
          static_cast<Mgr_Audio::ID_SE>(static_cast<int>(Mgr_Audio::ID_SE::BLOCK_IDLE_A) + static_cast<int>(blockid)));
  }
}

// A shake ends in the state named after the new kind; the tile then takes that
// kind, which switches its set and rebinds it out of that state.
engine::Routine Block::ChangeCallback() {
  while (true) {
    for (int k = 0; k < KindCount; ++k)
      if (anim && anim->IsName(kNormalStates[k])) BlockGenerate(static_cast<ID>(k));
    co_await engine::WaitForNextFrame{};
  }
}

void Block::AnimCallback(const std::string& message) {
  if (message == "Eff") {
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("Prefabs/BlockExplosionEff"), transform()->position(),
                        {0, 0, 0});
  } else if (message == "Remove" && !removed_) {
    removed_ = true;
    // The cell is handed over before the tile is destroyed; without a board the tile goes and
    // nothing replaces it.
    if (Mgr_Playboard* board = Mgr_Playboard::instance.get()) board->CreateBlock(_position);
    engine::Destroy(gameObject());
  }
}
