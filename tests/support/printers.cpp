/*
 * Prints colours as a hash sign and hex digits, and placements as position, rotation turned from a
 * quaternion into Euler angles, and scale.
 */
#include "support/printers.h"

namespace kastrell {

void PrintTo(const Color& color, std::ostream* out) { *out << '#' << color.ToHex(); }

void PrintTo(const Placement& placement, std::ostream* out) {
  const auto print = [out](Vec3 v) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; };
  *out << "at ";
  print(placement.position);
  *out << " turned ";
  print(ToEuler(placement.rotation));
  *out << " scaled ";
  print(placement.scale);
}

}  // namespace kastrell
