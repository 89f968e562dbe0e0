/*
 * Builds animation clips from JSON and samples their curves over time. FromJson reads curves and
 * events, derives the length from the latest time among them, sorts the events and sizes the
 * sprite cache. ReadCurve settles the property before the keys, since the property decides how
 * each value is read and stored. Playback then relies on what loading enforced: at least one key
 * per curve, strictly increasing times and one value per key. SpriteOf fills the cache later, even
 * through a const clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"
#include "engine/io/FieldReader.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

struct PropertyName {
  const char* name;
  Property property;
};
constexpr PropertyName kProperties[] = {
    {"position", Property::Position}, {"scale", Property::Scale}, {"rotation", Property::Rotation},
    {"color", Property::Color},       {"alpha", Property::Alpha}, {"sprite", Property::Sprite},
};

Property ReadProperty(const nlohmann::json& j, LoadContext& ctx) {
  std::string name = animjson::RequireText(j, "property", ctx);
  // The list grows while the search goes on, so it is complete exactly when no name matched.
  std::string known;
  for (const auto& p : kProperties) {
    if (name == p.name) return p.property;
    known += (known.empty() ? "" : ", ") + std::string(p.name);
  }
  // No return follows, so this relies on Fail not coming back.
  ctx.Fail("unknown animated property \"" + name + "\" (one of " + known + ")");
}

AnimationClip::Interpolation ReadInterpolation(const nlohmann::json& j, Property property, LoadContext& ctx) {
  // Leaving the key out is valid for every property, because sprites default to step; only an
  // explicit "linear" on a sprite curve is refused below.
  std::string name = animjson::TextOr(j, "interpolation", property == Property::Sprite ? "step" : "linear", ctx);
  if (name == "step") return AnimationClip::Interpolation::Step;
  if (name != "linear") ctx.Fail("interpolation is \"linear\" or \"step\", not \"" + name + "\"");
  if (property == Property::Sprite) ctx.Fail("sprite frames can only step");
  return AnimationClip::Interpolation::Linear;
}

// Each case appends exactly one entry to values, which keeps it parallel to times. Unused
// components are 0.
void ReadValue(AnimationClip::Curve& curve, const nlohmann::json& j, LoadContext& ctx) {
  switch (curve.property) {
    case Property::Position:
    case Property::Scale:
    case Property::Rotation: {
      Vec3 v = FieldReader<Vec3>::Read(j, ctx);
      curve.values.push_back({v.x, v.y, v.z, 0});
      break;
    }
    case Property::Color: {
      Color c = FieldReader<Color>::Read(j, ctx);
      curve.values.push_back({c.r, c.g, c.b, c.a});
      break;
    }
    case Property::Alpha:
      curve.values.push_back({FieldReader<float>::Read(j, ctx), 0, 0, 0});
      break;
    case Property::Sprite:
      curve.spritePaths.push_back(FieldReader<std::string>::Read(j, ctx));
      // A placeholder of zeros, so that Sample can index values on sprite curves too; the image
      // itself comes from SpriteOf.
      curve.values.push_back({});
      break;
  }
}

void AddKey(AnimationClip::Curve& curve, float time, const nlohmann::json& value, LoadContext& ctx) {
  if (time < 0) ctx.Fail("a key's time cannot be negative");
  // Equal times are refused as well, which keeps the divisor in Sample above 0. As a key without
  // "time" reads as 0, only the first key can leave it out.
  if (!curve.times.empty() && time <= curve.times.back()) ctx.Fail("key times must increase");
  curve.times.push_back(time);
  ReadValue(curve, value, ctx);
}

// Sprite curves may list frames at a steady rate instead of keys.
void ReadFrames(AnimationClip::Curve& curve, const nlohmann::json& j, LoadContext& ctx) {
  if (curve.property != Property::Sprite) ctx.Fail("\"frames\" is for sprite curves");
  float rate = animjson::NumberOr(j, "frameRate", 0, ctx);
  // Written as a negation so that NaN fails too. A missing rate reads as 0 and fails here.
  if (!(rate > 0)) ctx.Fail("\"frames\" needs a positive \"frameRate\"");
  const auto& frames = animjson::RequireList(j, "frames", ctx);
  // At a rate of 10, frame 5 gets time 0.5. The last frame's time is its start, so six frames give
  // a length of 0.5 unless the clip sets a longer one.
  for (std::size_t i = 0; i < frames.size(); ++i) AddKey(curve, static_cast<float>(i) / rate, frames[i], ctx);
}

AnimationClip::Curve ReadCurve(const nlohmann::json& j, LoadContext& ctx) {
  animjson::CheckKeys(j, {"path", "property", "interpolation", "keys", "frames", "frameRate"}, ctx);
  AnimationClip::Curve curve;
  curve.path = animjson::TextOr(j, "path", "", ctx);
  curve.property = ReadProperty(j, ctx);
  curve.interpolation = ReadInterpolation(j, curve.property, ctx);
  if (j.contains("frames")) {
    if (j.contains("keys")) ctx.Fail("a curve has \"keys\" or \"frames\", not both");
    ReadFrames(curve, j, ctx);
  } else {
    const auto& keys = animjson::RequireList(j, "keys", ctx);
    // The context holds one current field name, so it is saved here and put back after the loop;
    // later errors then name the curve and not its last key.
    std::string where = ctx.field();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      ctx.field(animjson::Item(where + ".keys", i));
      animjson::CheckKeys(keys[i], {"time", "value"}, ctx);
      if (!keys[i].contains("value")) ctx.Fail("a key needs a \"value\"");
      AddKey(curve, animjson::NumberOr(keys[i], "time", 0, ctx), keys[i]["value"], ctx);
    }
    ctx.field(where);
  }
  // Also catches a curve with neither "keys" nor "frames", since RequireList returns an empty list
  // for it. Sample and the length calculation both need a key to exist.
  if (curve.times.empty()) ctx.Fail("a curve needs at least one key");
  return curve;
}

AnimationClip::Event ReadEvent(const nlohmann::json& j, LoadContext& ctx) {
  animjson::CheckKeys(j, {"time", "function", "argument"}, ctx);
  AnimationClip::Event e;
  e.time = animjson::NumberOr(j, "time", 0, ctx);
  if (e.time < 0) ctx.Fail("an event's time cannot be negative");
  e.function = animjson::RequireText(j, "function", ctx);
  // Kept apart from the text so that an empty argument differs from none.
  e.hasArgument = j.contains("argument");
  e.argument = animjson::TextOr(j, "argument", "", ctx);
  return e;
}

bool RegisterClipLoader() {
  Resources::RegisterLoader<AnimationClip>({"clip.json"}, [](const std::string& file) {
    LoadContext ctx(file);
    return AnimationClip::FromJson(SceneFile::Parse(Resources::ReadFile(file), file), ctx);
  });
  return true;
}
// Initialising this constant is what registers the loader; the returned true has no other use.
const bool clipLoaderRegistered = RegisterClipLoader();

}  // namespace

std::size_t AnimationClip::Curve::KeyAt(float time) const {
  // Finds the first key later than the time and steps back one. With keys at 0, 0.5 and 1, time
  // 0.5 gives key 1, and a time before 0 gives key 0.
  auto after = std::upper_bound(times.begin(), times.end(), time);
  return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

std::array<float, 4> AnimationClip::Curve::Sample(float time) const {
  std::size_t k = KeyAt(time);
  // The key's value is held for step curves, from the last key on, and up to the first key.
  if (interpolation == Interpolation::Step || k + 1 >= times.size() || time <= times[k]) return values[k];
  // With keys at 0.5 and 1.5, time 0.75 gives u = 0.25, so 10 to 20 yields 12.5. Components blend
  // separately and angles do not wrap: 350 to 10 passes through 180.
  float u = (time - times[k]) / (times[k + 1] - times[k]);
  std::array<float, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = values[k][i] + (values[k + 1][i] - values[k][i]) * u;
  return out;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, LoadContext& ctx) {
  (void)clipLoaderRegistered;
  // Prefixes the names used in errors: a clip read under states[2] reports states[2].curves[0],
  // one read with no field set reports curves[0].
  std::string where = ctx.field();
  animjson::CheckKeys(j, {"length", "curves", "events"}, ctx);
  auto clip = std::make_shared<AnimationClip>();
  clip->file_ = ctx.file();
  const auto& curves = animjson::RequireList(j, "curves", ctx);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    ctx.field(animjson::Item(where + (where.empty() ? "" : ".") + "curves", i));
    clip->curves_.push_back(ReadCurve(curves[i], ctx));
    clip->length_ = std::max(clip->length_, clip->curves_.back().times.back());
  }
  const auto& events = animjson::RequireList(j, "events", ctx);
  for (std::size_t i = 0; i < events.size(); ++i) {
    ctx.field(animjson::Item(where + (where.empty() ? "" : ".") + "events", i));
    clip->events_.push_back(ReadEvent(events[i], ctx));
    clip->length_ = std::max(clip->length_, clip->events_.back().time);
  }
  ctx.field(where);
  if (j.contains("length")) {
    float length = FieldReader<float>::Read(j["length"], ctx);
    // An explicit length can only extend the clip. With a last key at 1.2, a length of 1 is
    // refused, while 2 leaves the last value held for the remaining 0.8.
    if (length < clip->length_) ctx.Fail("\"length\" is shorter than the clip's last key or event");
    clip->length_ = length;
  }
  // The stable sort keeps events with equal times in the order the file lists them.
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  // Every curve gets a row, empty for those without sprites, so the cache shares its indices with
  // curves_.
  for (const auto& c : clip->curves_) {
    clip->sprites_.emplace_back(c.spritePaths.size());
    clip->spritesLoaded_.emplace_back(c.spritePaths.size(), false);
  }
  return clip;
}

// The indices are not checked: the curve must be a sprite curve and the key one of its keys. The
// returned reference is to the cache slot itself.
const std::shared_ptr<Sprite>& AnimationClip::SpriteOf(std::size_t curve, std::size_t key) const {
  if (!spritesLoaded_[curve][key]) {
    // Set before loading, so a failed load is neither repeated nor logged again and the slot stays
    // null.
    spritesLoaded_[curve][key] = true;
    try {
      sprites_[curve][key] = Resources::Load<Sprite>(curves_[curve].spritePaths[key]);
    } catch (const std::exception& e) {
      Log::Error(file_, ": ", e.what());
    }
  }
  return sprites_[curve][key];
}

// Asks whether each sprite exists without filling the cache. A missing path used by several frames
// is listed once for each.
std::vector<std::string> AnimationClip::MissingSprites() const {
  std::vector<std::string> missing;
  for (const auto& c : curves_)
    for (const auto& path : c.spritePaths)
      if (!Resources::Exists<Sprite>(path)) missing.push_back(path);
  return missing;
}

}  // namespace engine
