#pragma once
// Positions of the Sun and the Moon from Swiss Ephemeris with its ephemeris files.
// Times are Julian days in Universal Time; Swiss Ephemeris converts them to
// Terrestrial Time with its own Delta T. Longitudes are apparent geocentric ecliptic
// longitudes of date, in degrees from 0 up to 360.
//
// Swiss Ephemeris keeps its state per thread: an Ephemeris serves the thread that
// made it, and each worker thread makes its own.
#include <stdexcept>
#include <string>

namespace tavi::yeardata {

class EphemerisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Motion {
  double longitude = 0;  // degrees
  double speed = 0;      // degrees per day
};

class Ephemeris {
 public:
  // Opens the ephemeris files of the folder (Debian's swe-standard-data by default)
  // and checks that they cover the years the generator needs; throws EphemerisError.
  explicit Ephemeris(const std::string& folder = defaultFolder());
  ~Ephemeris();
  Ephemeris(const Ephemeris&) = delete;
  Ephemeris& operator=(const Ephemeris&) = delete;

  static std::string defaultFolder();

  Motion sun(double jdUt) const;
  Motion moon(double jdUt) const;

  // The first instant after jdUt at which the Sun's longitude equals the given one.
  double sunCrossing(double longitude, double jdUt) const;

  // Delta T (Terrestrial Time minus Universal Time) in seconds.
  double deltaTSeconds(double jdUt) const;

 private:
  Motion position(int body, double jdUt) const;
  std::string folder_;
};

}  // namespace tavi::yeardata
