#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/FieldReader.h"

namespace engine {

// The fields of a component type that scene files may set, each by name. A
// component type lists them in `static void Reflect(FieldSet<T>& f)`:
//   f.Field("sprite", &Image::sprite_).Setter("fillAmount", &Image::fillAmount);
template <class T>
class FieldSet {
 public:
  using Apply = std::function<void(T&, const nlohmann::json&, LoadContext&)>;

  template <class V>
  FieldSet& Field(const std::string& name, V T::*member) {
    fields_[name] = [member](T& target, const nlohmann::json& j, LoadContext& ctx) { Assign(target.*member, j, ctx); };
    return *this;
  }

  // A field written through a setter member function (of T or of a base of T).
  template <class V, class Base>
  FieldSet& Setter(const std::string& name, void (Base::*setter)(V)) {
    static_assert(std::is_base_of_v<Base, T>, "the setter must belong to the component type");
    using Value = std::remove_cvref_t<V>;
    fields_[name] = [setter](T& target, const nlohmann::json& j, LoadContext& ctx) {
      if constexpr (detail::IsRef<Value>::value) {
        std::string where = ctx.objectPath(), field = ctx.field();
        ctx.Defer([&target, setter, j, &ctx, where, field] {
          ctx.objectPath(where);
          ctx.field(field);
          Value resolved;
          AssignNow(resolved, j, ctx);
          (target.*setter)(resolved);
        });
      } else {
        (target.*setter)(FieldReader<Value>::Read(j, ctx));
      }
    };
    return *this;
  }

  const std::map<std::string, Apply>& fields() const { return fields_; }

 private:
  template <class V>
  static void Assign(V& out, const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (detail::IsRef<V>::value) {
      // References may point at objects later in the file: resolve once all exist.
      std::string where = ctx.objectPath(), field = ctx.field();
      ctx.Defer([&out, j, &ctx, where, field] {
        ctx.objectPath(where);
        ctx.field(field);
        AssignNow(out, j, ctx);
      });
    } else if constexpr (detail::IsRefList<V>::value) {
      if (!j.is_array()) ctx.Fail("expected a list of object paths");
      out.assign(j.size(), {});
      for (std::size_t i = 0; i < j.size(); ++i) Assign(out[i], j[i], ctx);
    } else {
      out = FieldReader<V>::Read(j, ctx);
    }
  }

  template <class V>
  static void AssignNow(V& out, const nlohmann::json& j, LoadContext& ctx) {
    using Target = typename detail::IsRef<V>::Element;
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path");
    GameObject* object = ctx.Resolve(j.get<std::string>());
    if (!object) ctx.Fail("no object at \"" + j.get<std::string>() + "\" in this file");
    if constexpr (std::is_same_v<Target, GameObject>) {
      out = object;
    } else {
      Target* component = object->GetComponent<Target>();
      if (!component) ctx.Fail("object \"" + j.get<std::string>() + "\" has no such component");
      out = component;
    }
  }

  std::map<std::string, Apply> fields_;
};

}  // namespace engine
