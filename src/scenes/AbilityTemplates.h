// What the player's gun and special moves put in the sky, as templates for
// the Playercontroller to copy: the bullet and the shotgun pellet, the spike
// tip, the pulse and ice spheres, the katana's swords and scythes, the chain
// lightning, the smoke cloud and the phoenix's burning particles, each with
// the shapes that let the enemies meet it the way their contact rules expect.
// The phoenix's flame itself rides on the plane, so it is built, not copied.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "player/FlameTrails.h"

namespace scenes {

// The gun's bullet: a white capsule for the shooter to tint, a trigger, and
// a gravity-free body that its bulletbehaviour steers.
platform::TemplateRef bulletTemplate();
// One shotgun pellet: its picture is named "Shotgun bullet", which is how an
// enemy plane knows to pop and be knocked back by it.
platform::TemplateRef shotgunBulletTemplate();
// "Spiketip": made as a child of the plane at the plane's position and
// rotation, so its trigger joins the plane's body and sits on the nose.
platform::TemplateRef spikeTipTemplate();
// The pulse spheres of the "pulse" and "jack-o-pulse" skins: a solid ball on
// a completely locked body that planes bounce off, missiles and the ground
// meet, and that scales itself (object, picture and shape together).
platform::TemplateRef pulseSphereTemplate();
platform::TemplateRef jackOPulseSphereTemplate();
// The ice dragon's breath: a growing trigger ball that freezes what it meets.
platform::TemplateRef iceSphereTemplate();
// The spinning blades of the "katana" and "death katana" skins: a trigger
// disc covering their sweep and an animation with the triggers
// "Enter normal" (grow in) and "Exit animation" (fade out).
platform::TemplateRef katanaSwordsTemplate();
platform::TemplateRef katanaScythesTemplate();
// The bolt of the "zappy" and "frankenstine zappy" skins: it reaches from the
// plane it sits on to the right, and its trigger covers that reach.
platform::TemplateRef lightningTemplate();
platform::TemplateRef frankenstineLightningTemplate();
// The cloud the smokey plane hides in; it goes once its puffs have faded.
platform::TemplateRef smokeCloudTemplate();
// One burning particle of the phoenix's trail.
platform::TemplateRef flameParticleTemplate();

// The phoenix's flame at the tail of `plane`: a fire emitter that is off until
// the move lights it, dropping burning particles under `playerParent`.
player::FlameTrails& buildPhoenixFlame(platform::GameObject& plane,
                                       platform::GameObject& playerParent);

}  // namespace scenes
