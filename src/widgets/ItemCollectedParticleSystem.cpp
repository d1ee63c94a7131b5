/*
 * Sets up a particle effect from an emitter description held in the code, and has it dispose of
 * itself when it completes. The base class gets the description and the texture; the constructor
 * adds only the listener for the clean-up.
 */
#include "widgets/ItemCollectedParticleSystem.h"

#include "base/loop/RunLoop.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

// The description is read at run time, so the compiler does not notice a misspelt element. The
// texture name in it is only a placeholder, as the constructor hands over the real texture. All
// sparks start from one point, and an angle variance above 180 sends them in every direction. The
// blend factors 770 and 1 are OpenGL's GL_SRC_ALPHA and GL_ONE: colours add up, so overlapping
// sparks grow brighter.
constexpr std::string_view BURST = R"(<particleEmitterConfig>
  <texture name="texture.png"/> <emitterType value="0"/> <duration value="-1.00"/> <maxParticles value="764.94"/>
  <sourcePosition x="300.00" y="300.00"/> <sourcePositionVariance x="0" y="0"/>
  <particleLifeSpan value="2.39"/> <particleLifespanVariance value="2.88"/>
  <speed value="25"/> <speedVariance value="8.33"/>
  <angle value="360"/> <angleVariance value="291.43"/>
  <gravity x="0" y="0"/>
  <radialAcceleration value="252.94"/> <radialAccelVariance value="453.13"/>
  <tangentialAcceleration value="-194.12"/> <tangentialAccelVariance value="388.06"/>
  <startColor red="0.66" green="0.61" blue="0.39" alpha="0.88"/>
  <startColorVariance red="0.57" green="0.57" blue="0.53" alpha="0.53"/>
  <finishColor red="0.03" green="0" blue="0" alpha="0.02"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <startParticleSize value="26.99"/> <startParticleSizeVariance value="70"/>
  <finishParticleSize value="32.44"/> <FinishParticleSizeVariance value="41.67"/>
  <rotationStart value="320.49"/> <rotationStartVariance value="218.36"/>
  <rotationEnd value="279.1"/> <rotationEndVariance value="296.47"/>
  <maxRadius value="326.92"/> <maxRadiusVariance value="500"/> <minRadius value="500"/> <minRadiusVariance value="57.69"/>
  <rotatePerSecond value="222.47"/> <rotatePerSecondVariance value="344.12"/>
  <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

} // namespace

// Once "complete" has been sent, the posted disposal goes ahead even if the owner starts the
// system again in between. An owner that wants another burst makes a new one.
ItemCollectedParticleSystem::ItemCollectedParticleSystem()
    : ParticleSystem(BURST, Assets::getTexture(TextureName::PRELOADER_THUMB_PARTICLE)) {
    // A frame later, so that the other listeners have heard the event.
    listen(*this, Event::COMPLETE, [this] { RunLoop::current().post(*this, [this] { dispose(); }); });
}

} // namespace qm
