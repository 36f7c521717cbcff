#pragma once
// Curl noise: a divergence-free velocity field made from the curl of a three-component potential
// of improved Perlin noise (Ken Perlin's reference permutation and the sixteen gradients of
// improved noise), with derivatives computed analytically. ComputeCurl also bends the field
// around obstacle volumes (sphere, capped cylinder, box); the particle system uses only the
// field without obstacles. Settings are one process-wide value, engine thread only.
#include <array>
#include <string>

namespace CurlNoise {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const;
};

// Column-major: element (row r, column c) at index c * 4 + r; the translation is 12, 13, 14.
using Matrix4 = std::array<float, 16>;
Matrix4 identity();

struct CurlSettings {
    bool cheapGradient = true;
    float frequency = 1.0f;
    int octaves = 2;
    float lacunarity = 2.0f;
    float persistence = 0.5f;
};
void SetCurlSettings(const CurlSettings& settings);
const CurlSettings& GetCurlSettings();

// An obstacle: a query point is first taken into the volume's own space by its transform.
struct Volume {
    enum Kind { SPHERE = 0, CAPPED_CYLINDER = 1, BOX = 2 };
    Volume(const Matrix4& transform, float radius);                // sphere
    Volume(const Matrix4& transform, float radius, float height);  // capped cylinder along y
    Volume(const Matrix4& transform, const Vector3& halfExtents);  // box

    // Negative inside, 0 on the surface, positive outside.
    float DistanceToSurface(const Vector3& point) const;

    int kind;
    float size[3];
    Matrix4 transform;
};

struct PerlinNoise3 {
    struct Sample {
        float value = 0;
        Vector3 gradient;  // d/dx, d/dy, d/dz
    };
    // One octave at point x frequency.
    static Sample EvaluateNoise(const Vector3& point, float frequency);
    // Octaves summed with the amplitude falling by the persistence and the frequency growing by
    // the lacunarity, divided by the sum of the amplitudes; fewer than 2 octaves is one.
    static Sample Noise(const Vector3& point, float frequency, int octaves, float lacunarity, float persistence);
};

Vector3 ComputeCurlWithoutObstacles(const Vector3& point);
Vector3 ComputeCurl(const Vector3& point, const Volume* volumes, int count);

// Diagnostics of the component; they do nothing.
void DebugLog(const char* text);
void DebugLog(const std::string& text);
std::string to_string(const Vector3& vector);

}  // namespace CurlNoise
