#pragma once

// Trigonometry in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);
