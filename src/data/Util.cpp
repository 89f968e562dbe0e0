#include "data/Util.h"

#include <algorithm>
#include <cstdint>

#include "data/DecimalScale.h"
#include "data/GlobalData.h"
#include "engine/core/Log.h"

std::string Util::numberFormat(const BigInteger& number) {
  return numberFormat(number, GlobalData::DataTable::NumberSuffix());
}

// Dividing by 1000 until the amount is below 1000 (or the suffixes run out) is
// the same as cutting groups of three digits off its text, which is linear.
std::string Util::numberFormat(const BigInteger& number, const std::vector<std::string>& suffixes) {
  if (number == 0) return "0";
  std::string digits = ToDecimalText(number);
  std::size_t groups = number < 1000 ? 0 : (digits.size() - 1) / 3;
  // At least one group is cut even when the list has no suffix for it.
  std::size_t i = std::min(groups, std::max<std::size_t>(suffixes.size(), 2) - 1);
  std::string suffix;
  if (i < suffixes.size()) suffix = suffixes[i];
  else engine::Log::WarningOnce("numberFormat:" + std::to_string(i), "Exception?");
  if (i == 0) return digits + suffix;
  std::size_t lead = digits.size() - 3 * i;
  std::string fraction = digits.substr(lead, 3);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return digits.substr(0, lead) + (fraction.empty() ? "" : "." + fraction) + suffix;
}

BigInteger Util::BigMultiply(const BigInteger& value, float Multipiler) {
  return DecimalScale::FromFloat(Multipiler).Apply(value);
}

std::string Util::GetPriceStringFromValue(int value) {
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string Util::StringFormat(const std::vector<std::string>& appendString) {
  std::string out;
  for (const auto& s : appendString) out += s;
  return out;
}

std::shared_ptr<engine::Sprite> Util::ConvertTextureToSprite(std::shared_ptr<engine::Texture> Tex) {
  return engine::Sprite::Create(std::move(Tex));
}
