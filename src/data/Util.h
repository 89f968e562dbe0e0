#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/BigInteger.h"

// Showing and scaling gold, and a few small text and image helpers.
class Util {
 public:
  // The leading group of digits, up to three more after a point (cut, not
  // rounded) and the magnitude suffix of GlobalData::DataTable::NumberSuffix:
  // 1234567 gives 1.234M. Zero is "0"; negative amounts show in full.
  static std::string numberFormat(const BigInteger& number);
  // The same over a given suffix list; entry k names amounts from 1000^k and the
  // last entry every larger amount.
  static std::string numberFormat(const BigInteger& number, const std::vector<std::string>& suffixes);

  // value × Multipiler in the fixed-point form of DecimalScale: 1.05 scales by
  // 104/100. Throws std::invalid_argument for an infinite or NaN product.
  static BigInteger BigMultiply(const BigInteger& value, float Multipiler);

  // The value in full with thousands separators: -1234 gives -1,234.
  static std::string GetPriceStringFromValue(int value);
  static std::string StringFormat(const std::vector<std::string>& appendString);
  // The whole texture, pivot at the centre.
  static std::shared_ptr<engine::Sprite> ConvertTextureToSprite(std::shared_ptr<engine::Texture> Tex);
};
