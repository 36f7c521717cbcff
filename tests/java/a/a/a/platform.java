package a.a.a;

/**
 * The application's platform class as the service layer's bridge calls it: every static method
 * records its call as "method(arg,arg)" and answers what configure() set. It has no getAppVersion,
 * so the bridge's default for a missing method shows.
 */
public final class platform {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean flagAnswer;
    private static int intAnswer;
    private static String textAnswer = "";
    private static long longAnswer;

    private platform() {}

    public static void configure(boolean flag, int number, String text, long big) {
        flagAnswer = flag;
        intAnswer = number;
        textAnswer = text;
        longAnswer = big;
    }

    /** The lines recorded since the last call, then forgets them. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    private static void record(String method, Object... args) {
        calls.append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) calls.append(',');
            calls.append(args[i]);
        }
        calls.append(")\n");
    }

    private static String text(String method) { record(method); return textAnswer; }

    // Preferences.
    public static int getIntForKey(String key, int fallback) { record("getIntForKey", key, fallback); return intAnswer; }
    public static void setIntForKey(String key, int value) { record("setIntForKey", key, value); }
    public static String getStringForKey(String key) { record("getStringForKey", key); return textAnswer; }
    public static void setStringForKey(String key, String value) { record("setStringForKey", key, value); }
    public static boolean getBoolForKey(String key) { record("getBoolForKey", key); return flagAnswer; }
    public static void setBoolForKey(String key, boolean value) { record("setBoolForKey", key, value); }
    public static int getLongForKey(String key, int fallback) { record("getLongForKey", key, fallback); return intAnswer; }
    public static void setLongForKey(String key, int value) { record("setLongForKey", key, value); }
    public static long getLongForKey(String key) { record("getLongForKey", key); return longAnswer; }

    // Device and application facts.
    public static String getCountryCode() { return text("getCountryCode"); }
    public static String getDeviceCountryCode() { return text("getDeviceCountryCode"); }
    public static String getPackageName() { return text("getPackageName"); }
    public static String getAndroidVersion() { return text("getAndroidVersion"); }
    public static int getAndroidAPIVersion() { record("getAndroidAPIVersion"); return intAnswer; }
    public static String getDeviceName() { return text("getDeviceName"); }
    public static String getDeviceResolution() { return text("getDeviceResolution"); }
    public static String getScreenOrientation() { return text("getScreenOrientation"); }
    public static String getLocalSharedDeviceId() { return text("getLocalSharedDeviceId"); }
    public static boolean isNetworkAvailable() { record("isNetworkAvailable"); return flagAnswer; }
    public static int getTotalMemory() { record("getTotalMemory"); return intAnswer; }
    public static int getLocalTimeZoneHour() { record("getLocalTimeZoneHour"); return intAnswer; }
    public static boolean isInstalledApp(String pkg) { record("isInstalledApp", pkg); return flagAnswer; }
    public static String getUserChannel() { return text("getUserChannel"); }
    public static String getUserSubChannel() { return text("getUserSubChannel"); }
    public static String getSubChannel() { return text("getSubChannel"); }
    public static String getGoogleS2SAgent() { return text("getGoogleS2SAgent"); }

    // Store pages, dialogs and application state.
    public static void showMarket(String pkg) { record("showMarket", pkg); }
    public static void showMarketForKestrow(String pkg) { record("showMarketForKestrow", pkg); }
    public static void showUpdateGameDialog(String pkg) { record("showUpdateGameDialog", pkg); }
    public static void forceUpdateGame(String pkg) { record("forceUpdateGame", pkg); }
    public static void setCanShowAdXall() { record("setCanShowAdXall"); }
    public static void setGameLaunchFinished() { record("setGameLaunchFinished"); }
    public static void setLoadingFinished() { record("setLoadingFinished"); }
    public static void requestDeviceId() { record("requestDeviceId"); }
    public static void setLogMode(boolean on) { record("setLogMode", on); }
    public static void setMultipleTouchEnabled(boolean on) { record("setMultipleTouchEnabled", on); }
    public static void setReturnUserGroup(int group) { record("setReturnUserGroup", group); }

    // Analytics and milestone events.
    public static void SetGoogleAnalyticsUserID(String id) { record("SetGoogleAnalyticsUserID", id); }
    public static void SendGoogleAnalyticsEventLog(int type, String json) { record("SendGoogleAnalyticsEventLog", type, json); }
    public static void EventUserAdWorthEventAllIn1(int index, float value) { record("EventUserAdWorthEventAllIn1", index, value); }
    public static void EventUserAdWorthChanged(float value) { record("EventUserAdWorthChanged", value); }
    public static void EventUserAdWorthLogCustomerEvent(String name, String value) { record("EventUserAdWorthLogCustomerEvent", name, value); }
    public static void EventUserDay1Login() { record("EventUserDay1Login"); }
    public static void EventUserDay0Mins20() { record("EventUserDay0Mins20"); }
    public static void EventUserDay0Mins40() { record("EventUserDay0Mins40"); }
    public static void EventUserDay0Mins60() { record("EventUserDay0Mins60"); }
    public static void EventUserDay1Mins120() { record("EventUserDay1Mins120"); }
    public static void EventUserEvery10Mins() { record("EventUserEvery10Mins"); }
    public static void EventUserAdWorthGet0005() { record("EventUserAdWorthGet0005"); }
    public static void sendEventUserAdWorthTest11111() { record("sendEventUserAdWorthTest11111"); }
    public static void sendEventUserAdWorthTest22222() { record("sendEventUserAdWorthTest22222"); }
    public static void sendEventUserAdWorthTest33333() { record("sendEventUserAdWorthTest33333"); }
    public static void sendEventUserAdWorthTest44444() { record("sendEventUserAdWorthTest44444"); }
    public static void sendEventUserAdWorthTest55555() { record("sendEventUserAdWorthTest55555"); }

    // What the Java side calls back into the game's library.
    public static native boolean nativeIsKestrowHasDeviceId();
    public static native void nativeSendMessage2Cpp(String name, String data);
    public static native void nativeKestrowRequesInterstitialAdMapCallback(String deviceId);
    public static native void nativeKestrowInterstitialAdCallback(String text);
    public static native boolean nativeIsHasKestrowInterstitialAd(String position);
}
