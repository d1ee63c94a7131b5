/*
 * Shows progress by stretching a track and moving a thumb and a spark emitter to its right end,
 * all in setWidth(). Only the track counts towards the bounds, so neither thumb nor sparks disturb
 * the bar's layout.
 */
#include "widgets/preloader/PreloaderFill.h"

#include "engine/animation/AnimationClock.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

constexpr double LEFT_CAP_WIDTH = 1.5;
constexpr double STRETCHED_WIDTH = 1;

// A few white sparks that fade where they are born. What is left out is 0.
constexpr std::string_view SPARKLES = R"(<particleEmitterConfig>
  <texture name="texture.png"/> <emitterType value="0"/> <duration value="-1.00"/> <maxParticles value="5"/>
  <sourcePosition x="300.00" y="300.00"/> <sourcePositionVariance x="10" y="10"/>
  <particleLifeSpan value="1"/> <particleLifespanVariance value="0.55"/>
  <angle value="0"/> <angleVariance value="360"/>
  <startColor red="1" green="1" blue="1" alpha="1"/> <finishColor red="1" green="1" blue="1" alpha="0"/>
  <startParticleSize value="10"/> <startParticleSizeVariance value="10"/>
  <finishParticleSize value="10"/> <FinishParticleSizeVariance value="5"/>
  <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
</particleEmitterConfig>)";

} // namespace

PreloaderFill::PreloaderFill()
    : _track(addChild(makeTrack(TextureName::PRELOADER_TRACK_COLOR))),
      _thumb(add<Image>(Assets::getTexture(TextureName::PRELOADER_THUMB))),
      _sparkles(add<ParticleSystem>(SPARKLES, Assets::getTexture(TextureName::PRELOADER_THUMB_PARTICLE))) {
    const Point thumb = _thumb.texture().size();
    // Centres the thumb on the track's height while its y stays 0. A thumb 20 high on a track 8
    // high gets a pivot of 6, so it reaches from -6 to 14, around 4.
    _thumb.setPivot(thumb.x / 2, thumb.y / 2 - _track.height() / 2);

    // Spreads the sparks over the thumb, in place of the variance in the configuration.
    _sparkles.setEmitterVariance({thumb.x / 2, thumb.y / 3});
    Globals::animationClock().add(_sparkles);
    _sparkles.start();
}

Owned<Image> PreloaderFill::makeTrack(std::string_view textureName) {
    auto track = makeOwned<Image>(Assets::getTexture(textureName));
    // The columns left of 1.5 and right of 2.5 keep their width, and the one between takes up all
    // the stretching.
    track->setScale9Grid(Rectangle{LEFT_CAP_WIDTH, 0, STRETCHED_WIDTH, track->texture().height()});
    return track;
}

// Does not scale the sprite, which would distort the thumb and the sparks.
void PreloaderFill::setWidth(double width) {
    _track.setWidth(width);
    _thumb.setX(width);
    _sparkles.setEmitterPosition({width, 0});
}

} // namespace qm
