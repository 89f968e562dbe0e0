#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/IPointerDownHandler.h"

// One tile of the puzzle board: its kind and cell, shown through the animation set
// of its kind. It reports taps and its own falling to the board, idles now and
// then, takes a new kind when the board is shaken, and plays its removal, whose
// events bring the explosion and hand the cell back to the board.
class Block : public engine::Component, public engine::IPointerDownHandler {
 public:
  enum class ID { A = 0, B = 1, C = 2, D = 3, E = 4, REMOVING = 5 };
  static constexpr int KindCount = 5;

  // A board cell: column x from the left, row y from the bottom.
  struct Pos {
    int x = 0;
    int y = 0;

    constexpr Pos() = default;
    constexpr Pos(int _x, int _y) : x(_x), y(_y) {}

    constexpr int r() const { return x + 1; }
    constexpr int l() const { return x - 1; }
    constexpr int u() const { return y + 1; }
    constexpr int d() const { return y - 1; }
    constexpr Pos right() const { return {x + 1, y}; }
    constexpr Pos left() const { return {x - 1, y}; }
    constexpr Pos up() const { return {x, y + 1}; }
    constexpr Pos down() const { return {x, y - 1}; }
    constexpr bool isBottom() const { return y <= 0; }
    // Also true in the refill area above the board.
    bool isTop() const;

    constexpr bool operator==(const Pos& o) const = default;
    // Anything but a Pos is never equal to one.
    template <class T>
    bool Equals(const T& other) const {
      if constexpr (std::is_same_v<T, Pos>) return *this == other;
      else return false;
    }
    std::int32_t GetHashCode() const;
  };

  // The animation set of each kind, by kind number.
  static const std::array<const char*, KindCount> AnimationSets;

  engine::Ref<engine::Animator> anim;
  // Slot 5 (REMOVING) stays empty: a removed tile keeps the set it had.
  std::array<std::shared_ptr<engine::AnimatorController>, 6> anims;

  ID BlockID() const { return blockid; }
  // Switches to the kind's animation set (not for REMOVING), then rebinds.
  void BlockID(ID value);
  Pos Position() const { return _position; }
  // Puts the tile at once on its cell's offset under the board.
  void Position(Pos value);

  // The given kind, or a random one.
  void BlockGenerate(std::optional<ID> id = std::nullopt);
  void Shake();
  void Dest();
  void AnimCallback(const std::string& message);
  Pos FindFloor(Pos pos) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerDown(engine::PointerEventData& data) override;

 private:
  engine::Routine IdleAnim();
  engine::Routine ChangeCallback();
  void SetPosition();
  static ID ChangeID();
  void CheckBlockRemove();

  ID blockid = ID::A;
  Pos _position;
  // The removal hands its cell back once, whatever its clip sends.
  bool removed_ = false;
  engine::Subscription stateChanged_;
};

template <>
struct std::hash<Block::Pos> {
  std::size_t operator()(const Block::Pos& p) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(p.GetHashCode()));
  }
};
