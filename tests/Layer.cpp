// Keeps the test program from being empty.
