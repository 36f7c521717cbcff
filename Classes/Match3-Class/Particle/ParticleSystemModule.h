#pragma once
// The base of the optional parts of a JSON particle system, chosen by the file's "moduleFlag"
// bits. The system owns its modules, at most one of each kind, and enables each once after its
// file is read; init and update are part of the interface but nothing calls them.
class QuorParticleSystem;

enum ParticleSystemModuleFlag {
    PARTICLE_MODULE_TEXTURE_SHEET = 2,
    PARTICLE_MODULE_NOISE = 8,
};

class ParticleSystemModule {
public:
    explicit ParticleSystemModule(ParticleSystemModuleFlag kind) : kind_(kind) {}
    // Modules are deleted through this base by their system.
    virtual ~ParticleSystemModule() = default;
    ParticleSystemModule(const ParticleSystemModule&) = delete;
    ParticleSystemModule& operator=(const ParticleSystemModule&) = delete;

    virtual void init() {}
    virtual void onEnable(bool /*enabled*/) {}
    virtual void update() {}

    ParticleSystemModuleFlag getKind() const { return kind_; }
    QuorParticleSystem* getOwner() const { return owner_; }
    void setOwner(QuorParticleSystem* owner) { owner_ = owner; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    QuorParticleSystem* owner_ = nullptr;
    bool enabled_ = false;
    ParticleSystemModuleFlag kind_;
};
