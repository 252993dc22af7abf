/*
 * GoogleMock takes its own flags first; Application then lives through all the tests.
 */
#include "support/Application.h"

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const torvi::test::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
