/*
 * Simulates a two-wheeled cart on flat ground and checks that a motor on its left wheel joint
 * carries the chassis along, while without a motor the chassis stays where it was put. buildCart
 * fills the scene and hands that joint back through its drive parameter. The tests then step the
 * world in frames and read the chassis position.
 */
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WheelJoint.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A box on two wheels standing on long ground; returns the chassis.
GameObject& buildCart(Scene& scene, WheelJoint*& drive) {
    GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition(Vec2{0.0f, -0.5f});
    ground.addComponent<Shape>(ShapeDef::box({200.0f, 1.0f}), false,
                               ShapeMaterial{1.0f, 0.9f, 0.0f});
    GameObject& chassis = scene.createObject("Chassis");
    chassis.transform().setPosition(Vec2{0.0f, 1.0f});
    chassis.addComponent<Rigidbody>().setMass(2.0f);
    chassis.addComponent<Shape>(ShapeDef::box({2.0f, 0.5f}), false);
    for (const float x : {-0.8f, 0.8f}) {
        GameObject& wheel = scene.createObject("Wheel");
        wheel.transform().setPosition(Vec2{x, 0.4f});
        auto& body = wheel.addComponent<Rigidbody>();
        wheel.addComponent<Shape>(ShapeDef::circle(0.4f), false, ShapeMaterial{1.0f, 0.9f, 0.0f});
        // The anchor is relative to the chassis, whose centre is at height 1.0: 1.0 - 0.6 = 0.4,
        // the height of the wheel's centre, so the two points coincide at the start.
        auto& joint = chassis.addComponent<WheelJoint>(Ref<Rigidbody>(body), Vec2{x, -0.6f});
        if (x < 0.0f) drive = &joint;
    }
    return chassis;
}

}  // namespace

TEST(WheelJoint, MotorDrivesTheCartInTheDirectionOfItsTurn) {
    for (const float speed : {-720.0f, 720.0f}) {
        TestWorld world;
        WheelJoint* drive = nullptr;
        GameObject& chassis = buildCart(world.scene(), drive);
        world.frames(30);  // settle on the ground
        const float start = chassis.transform().position().x;
        drive->setMotor({speed, 50.0f});
        world.frames(120);
        const float moved = chassis.transform().position().x - start;
        // Clockwise (negative) turning rolls the cart to the right.
        if (speed < 0.0f) {
            EXPECT_GT(moved, 2.0f);
        } else {
            EXPECT_LT(moved, -2.0f);
        }
        // For 720 the tolerance is 144, so a joint speed between 576 and 864 passes.
        EXPECT_NEAR(drive->jointSpeed(), speed, std::abs(speed) * 0.2f);
    }
}

TEST(WheelJoint, WithoutAMotorTheCartStaysPut) {
    TestWorld world;
    WheelJoint* drive = nullptr;
    GameObject& chassis = buildCart(world.scene(), drive);
    // As many frames as the motor test runs in total, 30 + 120, so any drift gets the same time to
    // show.
    world.frames(150);
    EXPECT_NEAR(chassis.transform().position().x, 0.0f, 0.05f);
}
