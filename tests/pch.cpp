// precompiled headers for the test binaries
