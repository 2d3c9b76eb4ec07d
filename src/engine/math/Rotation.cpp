#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace brindle
{
namespace
{

float Wrap360(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    // fmod of a value just below 0 can round up to 360 after the addition.
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

Quaternion Euler(Vector3 degrees)
{
    const Vector3 r = glm::radians(degrees);
    const Quaternion x = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion y = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion z = glm::angleAxis(r.z, Vector3{0, 0, 1});
    return y * x * z;
}

Vector3 EulerAngles(Quaternion rotation)
{
    // For R = Ry * Rx * Rz: row 1, column 2 is -sin x; glm stores columns first.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const auto at = [&](int row, int column) { return m[column][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX), y = 0.0f, z = 0.0f;
    if (std::abs(sinX) < 0.99999f)
    {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    }
    else
        y = std::atan2(-at(2, 0), at(0, 0));
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float Angle(Quaternion a, Quaternion b)
{
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

} // namespace brindle
