package com.facebook.appevents.a;

/**
 * The application's ad class as the mediation's bridge calls it: every static method records its
 * call as "method(arg,arg)" and answers what configure() set.
 */
public final class AdUtils {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean flagAnswer;
    private static String textAnswer = "";

    private AdUtils() {}

    public static void configure(boolean flag, String text) {
        flagAnswer = flag;
        textAnswer = text;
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

    public static void init(String adId, String adKey, int type) { record("init", adId, adKey, type); }
    public static void initPlatformAdpters(int platform, String appId) { record("initPlatformAdpters", platform, appId); }
    public static void initPlatformAdpters(int platform, String appId, String extra) {
        record("initPlatformAdpters", platform, appId, extra);
    }
    public static void preload(String adKey) { record("preload", adKey); }
    public static void show(String adKey) { record("show", adKey); }
    public static void showBanner(String adKey) { record("showBanner", adKey); }
    public static void hideBanner(String adKey) { record("hideBanner", adKey); }
    public static void bidQueryPrice(String adId) { record("bidQueryPrice", adId); }
    public static void bidNotifyWin(String adId) { record("bidNotifyWin", adId); }
    public static void bidNotifyLoss(String adId) { record("bidNotifyLoss", adId); }
    public static void nativeAdShow(String adKey) { record("nativeAdShow", adKey); }
    public static void nativeAdClicked(String adKey) { record("nativeAdClicked", adKey); }
    public static void nativeAdClosed(String adKey) { record("nativeAdClosed", adKey); }
    public static void nativeAdChoiceClicked(String adKey) { record("nativeAdChoiceClicked", adKey); }
    public static boolean isReady(String adKey) { record("isReady", adKey); return flagAnswer; }
    public static String getNativeAdContent(String adKey) { record("getNativeAdContent", adKey); return textAnswer; }
    public static String getFacebookAdCacheDir() { record("getFacebookAdCacheDir"); return textAnswer; }
    public static void showWithAlpha(String adKey, float alpha) { record("showWithAlpha", adKey, alpha); }
    public static void preInit_vungle(String first, String second) { record("preInit_vungle", first, second); }
}
