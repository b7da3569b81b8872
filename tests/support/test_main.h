// Registers a Qt Test class with its folder's test program, under the name of its file.
#pragma once

#include <QtTest>

struct TestRegistration
{
    TestRegistration(const char* file, QObject* (*create)());
};

#define ORV_TEST(Class) static const TestRegistration registration(__FILE__, []() -> QObject* { return new Class; });
