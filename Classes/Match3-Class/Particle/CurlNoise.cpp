/*
 * Computes a swirling, divergence-free vector field by taking the curl of noise, and bends it
 * around obstacles. ComputeCurl measures the distance to the nearest volume: from 1 unit outwards
 * it uses the exact noise gradients, and closer in it differentiates a constrained potential
 * numerically. Both ways rest on PerlinNoise3, which returns a value together with its gradient.
 * The settings are one shared object without a lock, so they should be set before sampling and not
 * changed while another thread samples.
 */
#include "Match3-Class/Particle/CurlNoise.h"

#include <algorithm>
#include <cmath>

namespace CurlNoise {

namespace {

// Ken Perlin's reference permutation, stored twice in a row.
const std::array<int, 512> kPermutation = [] {
    const int base[256] = {
        151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
        8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
        117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
        71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
        55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
        18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
        124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
        28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
        129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
        242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
        181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
        67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
    std::array<int, 512> twice{};
    // The second copy spares a wrap in the lookups: a table value plus a coordinate is at most 255
    // + 255 = 510, and the + 1 neighbour reaches 511, the last entry.
    for (int i = 0; i < 512; ++i) twice[static_cast<size_t>(i)] = base[i & 255];
    return twice;
}();

// The gradients of improved noise; the last four repeat four of the twelve edge directions.
const Vector3 kGradients[16] = {{1, 1, 0},  {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1},  {0, 1, -1}, {0, -1, -1},
                                {1, 1, 0},  {-1, 1, 0}, {0, -1, 1}, {0, -1, -1}};

CurlSettings currentSettings;

// Start value of the nearest-distance search. With no volumes it is also the result, which counts
// as far away, so the field is then plain curl noise.
constexpr float kFar = 3.4028235e38f;

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring noise cells join
// smoothly; fade(0.5) is 0.5.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float fadeDerivative(float t) { return 30 * t * t * (t - 1) * (t - 1); }

const Vector3& gradientAt(int hash) { return kGradients[kPermutation[static_cast<size_t>(hash)] & 15]; }

PerlinNoise3::Sample operator+(const PerlinNoise3::Sample& a, const PerlinNoise3::Sample& b) {
    return {a.value + b.value, a.gradient + b.gradient};
}
PerlinNoise3::Sample operator*(const PerlinNoise3::Sample& a, float s) { return {a.value * s, a.gradient * s}; }

// The nearest volume's signed distance and, beside it, the point plus that volume's translation.
float closestDistance(const Vector3& point, const Volume* volumes, int count, Vector3& beside) {
    float best = kFar;
    beside = Vector3();
    for (int i = 0; i < count; ++i) {
        const float d = volumes[i].DistanceToSurface(point);
        // The strict comparison keeps the first volume when two are equally near.
        if (d < best) {
            best = d;
            const Matrix4& m = volumes[i].transform;
            beside = point + Vector3(m[12], m[13], m[14]);
        }
    }
    return best;
}

// Maps a distance of -1 to 1 smoothly onto -1 to 1 and clamps beyond that. At the surface it gives
// 0; at 0.5, g is 0.75 and the result is about 0.79.
float rampOf(float distance) {
    const float g = (distance + 1) * 0.5f;
    if (g < 0) return -1;
    if (g > 1) return 1;
    return 2 * fade(g) - 1;
}

// The potential, turned along the nearest obstacle's normal as it comes close.
Vector3 constrainedPotential(const Vector3& q, const Volume* volumes, int count) {
    Vector3 beside;
    const float d = closestDistance(q, volumes, count, beside);
    // The cheap normal is the offset from the volume's centre when its matrix only translates by
    // minus that centre. It is not scaled to unit length.
    Vector3 normal = beside;
    if (!currentSettings.cheapGradient) {
        Vector3 ignored;
        const float step = 0.01f;
        // Forward differences of the distance, which grows fastest straight away from the surface.
        // This costs three more passes over the volumes.
        normal = Vector3(closestDistance(q + Vector3(step, 0, 0), volumes, count, ignored) - d,
                         closestDistance(q + Vector3(0, step, 0), volumes, count, ignored) - d,
                         closestDistance(q + Vector3(0, 0, step), volumes, count, ignored) - d);
        const float length = normal.length();
        // With no slope at all the normal stays zero, which avoids a division by zero.
        if (length > 0) normal = normal * (1 / length);
    }
    const float r = rampOf(d);
    // With one octave, Noise returns before it uses lacunarity and persistence, so the two zeros
    // have no effect.
    const float s = PerlinNoise3::Noise(q, 1.0f, 1, 0, 0).value;
    const Vector3 potential(s, s, s);
    // At r = 1 the potential is unchanged. At the surface r is 0 and only the part along the
    // normal is left, so with a unit normal the potential loses its sideways part there.
    return potential * r + normal * ((1 - r) * potential.dot(normal));
}

}  // namespace

float Vector3::length() const { return std::sqrt(x * x + y * y + z * z); }

Matrix4 identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

void SetCurlSettings(const CurlSettings& settings) { currentSettings = settings; }
const CurlSettings& GetCurlSettings() { return currentSettings; }

// What size holds depends on the kind: the radius for a sphere, radius and full height for a
// cylinder, half extents for a box.
Volume::Volume(const Matrix4& matrix, float radius) : kind(SPHERE), size{radius, radius, radius}, transform(matrix) {}
Volume::Volume(const Matrix4& matrix, float radius, float height)
    : kind(CAPPED_CYLINDER), size{radius, height, 0}, transform(matrix) {}
Volume::Volume(const Matrix4& matrix, const Vector3& halfExtents)
    : kind(BOX), size{halfExtents.x, halfExtents.y, halfExtents.z}, transform(matrix) {}

float Volume::DistanceToSurface(const Vector3& p) const {
    const Matrix4& m = transform;
    // The matrix is column by column with the translation in 12 to 14, and it is applied to the
    // point itself, so it must lead from world to volume space. A matrix that scales would scale
    // the distances too.
    const Vector3 l(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                    m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
    switch (kind) {
    case SPHERE:
        return l.length() - size[0];
    case CAPPED_CYLINDER: {
        // The axis runs along local y. With radius 1 and height 2, the point (2, 2, 0) gives dx =
        // 1 and dy = 1, so its distance to the rim is about 1.41.
        const float dx = std::sqrt(l.x * l.x + l.z * l.z) - size[0];
        const float dy = std::fabs(l.y) - size[1] * 0.5f;
        const float outsideX = std::max(dx, 0.f), outsideY = std::max(dy, 0.f);
        return std::min(std::max(dx, dy), 0.f) + std::sqrt(outsideX * outsideX + outsideY * outsideY);
    }
    default: {
        const Vector3 q(std::fabs(l.x) - size[0], std::fabs(l.y) - size[1], std::fabs(l.z) - size[2]);
        const Vector3 outside(std::max(q.x, 0.f), std::max(q.y, 0.f), std::max(q.z, 0.f));
        // Inside the box the first term is the negative distance to the nearest face and the
        // second is 0; outside it is the other way round.
        return std::min(std::max({q.x, q.y, q.z}), 0.f) + outside.length();
    }
    }
}

PerlinNoise3::Sample PerlinNoise3::EvaluateNoise(const Vector3& point, float frequency) {
    const Vector3 q = point * frequency;
    // floor, unlike a plain cast, keeps the fraction within 0 to 1 for negative input: -0.25 gives
    // cell -1 and fraction 0.75.
    const float fx = std::floor(q.x), fy = std::floor(q.y), fz = std::floor(q.z);
    const float x = q.x - fx, y = q.y - fy, z = q.z - fz;
    // Masking makes the noise repeat every 256 cells and turns cell -1 into 255, a valid index.
    // The floored values must fit an int before the cast.
    const int i = static_cast<int>(fx) & 255, j = static_cast<int>(fy) & 255, k = static_cast<int>(fz) & 255;

    const int A = kPermutation[static_cast<size_t>(i)] + j, AA = kPermutation[static_cast<size_t>(A)] + k,
              AB = kPermutation[static_cast<size_t>(A + 1)] + k;
    const int B = kPermutation[static_cast<size_t>(i + 1)] + j, BA = kPermutation[static_cast<size_t>(B)] + k,
              BB = kPermutation[static_cast<size_t>(B + 1)] + k;
    // The letters a to h name the cell's corners: b is one step in x from a, c one in y, d both,
    // and e to h are the same four one step up in z.
    const Vector3 &ga = gradientAt(AA), &gb = gradientAt(BA), &gc = gradientAt(AB), &gd = gradientAt(BB);
    const Vector3 &ge = gradientAt(AA + 1), &gf = gradientAt(BA + 1), &gg = gradientAt(AB + 1), &gh = gradientAt(BB + 1);

    const float va = ga.dot({x, y, z}), vb = gb.dot({x - 1, y, z}), vc = gc.dot({x, y - 1, z}),
                vd = gd.dot({x - 1, y - 1, z}), ve = ge.dot({x, y, z - 1}), vf = gf.dot({x - 1, y, z - 1}),
                vg = gg.dot({x, y - 1, z - 1}), vh = gh.dot({x - 1, y - 1, z - 1});
    const float u = fade(x), v = fade(y), w = fade(z);
    const float du = fadeDerivative(x), dv = fadeDerivative(y), dw = fadeDerivative(z);

    // The blend of the eight corner values written as a polynomial in u, v and w, so that the
    // derivatives below can reuse its coefficients.
    const float k0 = va, k1 = vb - va, k2 = vc - va, k3 = ve - va, k4 = va - vb - vc + vd, k5 = va - vc - ve + vg,
                k6 = va - vb - ve + vf, k7 = -va + vb + vc - vd + ve - vf - vg + vh;
    Sample sample;
    sample.value = k0 + k1 * u + k2 * v + k3 * w + k4 * u * v + k5 * v * w + k6 * w * u + k7 * u * v * w;
    const Vector3 blended = ga + (gb - ga) * u + (gc - ga) * v + (ge - ga) * w + (ga - gb - gc + gd) * (u * v) +
                            (ga - gc - ge + gg) * (v * w) + (ga - gb - ge + gf) * (w * u) +
                            (gb + gc + ge + gh - ga - gd - gf - gg) * (u * v * w);
    // The product rule gives two parts: blended is the mix of the corner gradients, and faded
    // comes from the change of the blend weights themselves.
    const Vector3 faded(du * (k1 + k4 * v + k6 * w + k7 * v * w), dv * (k2 + k5 * w + k4 * u + k7 * w * u),
                        dw * (k3 + k6 * u + k5 * v + k7 * u * v));
    // The point was scaled by the frequency, so by the chain rule the gradient has to be as well.
    sample.gradient = (blended + faded) * frequency;
    return sample;
}

PerlinNoise3::Sample PerlinNoise3::Noise(const Vector3& point, float frequency, int octaves, float lacunarity,
                                         float persistence) {
    Sample sum = EvaluateNoise(point, frequency);
    if (octaves < 2) return sum;
    float amplitude = 1, weight = 1;
    for (int octave = 1; octave < octaves; ++octave) {
        amplitude *= persistence;
        frequency *= lacunarity;
        weight += amplitude;
        sum = sum + EvaluateNoise(point, frequency) * amplitude;
    }
    // Dividing by the summed amplitudes keeps the range of a single octave. With persistence 0.5
    // and three octaves the weights are 1, 0.5 and 0.25, so the sum is divided by 1.75.
    return sum * (1 / weight);
}

Vector3 ComputeCurlWithoutObstacles(const Vector3& p) {
    const CurlSettings& s = currentSettings;
    const auto noise = [&s](const Vector3& at) {
        return PerlinNoise3::Noise(at, s.frequency, s.octaves, s.lacunarity, s.persistence).gradient;
    };
    // a, b and c are the gradients of the potential's x, y and z components. The large fixed
    // offsets let one noise function serve as three different-looking fields.
    const Vector3 a = noise(p);
    const Vector3 b = noise(p + Vector3(31.341f, -43.23f, 12.34f));
    const Vector3 c = noise(p + Vector3(-231.341f, 124.23f, -54.34f));
    // The curl written out, with c.y as the change of the z component along y. A curl has no
    // divergence, so the flow has no sources or sinks.
    return {c.y - b.z, a.z - c.x, b.x - a.y};
}

Vector3 ComputeCurl(const Vector3& p, const Volume* volumes, int count) {
    Vector3 beside;
    const float distance = closestDistance(p, volumes, count, beside);
    const float g = (distance + 1) * 0.5f;
    // The ramp reaches exactly 1 from distance 1 on, where obstacles no longer matter, so the
    // cheaper exact gradients are used. The test on g keeps points deep inside a volume out of
    // this branch.
    if (g >= 0 && rampOf(distance) == 1) return ComputeCurlWithoutObstacles(p);
    const float e = 1e-4f;
    auto psi = [&](const Vector3& at) { return constrainedPotential(at, volumes, count); };
    const Vector3 dx(e, 0, 0), dy(0, e, 0), dz(0, 0, e);
    // Central differences: each pair of samples lies 2e apart, hence the division by 2e-4. The
    // twelve samples each search the volumes again, so the cost near obstacles grows with their
    // count.
    return Vector3(((psi(p + dy).z - psi(p - dy).z) - (psi(p + dz).y - psi(p - dz).y)) / 2e-4f,
                   ((psi(p + dz).x - psi(p - dz).x) - (psi(p + dx).z - psi(p - dx).z)) / 2e-4f,
                   ((psi(p + dx).y - psi(p - dx).y) - (psi(p + dy).x - psi(p - dy).x)) / 2e-4f);
}

void DebugLog(const char*) {}
void DebugLog(const std::string&) {}
std::string to_string(const Vector3&) { return std::string(); }

}  // namespace CurlNoise
