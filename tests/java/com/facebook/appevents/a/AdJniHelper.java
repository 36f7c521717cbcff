package com.facebook.appevents.a;

/** The application's ad callback class: the natives the ad networks' answers arrive through. */
public final class AdJniHelper {
    private AdJniHelper() {}

    public static native void nativeOnPauseGameByAd();
    public static native void nativeOnAdStartLoading(String adKey);
    public static native void nativeOnAdLoaded(String adKey);
    public static native void nativeOnAdLoadError(String adKey, boolean flag, String message);
    public static native void nativeOnChangeLoadedState2Failed(String adKey);
    public static native void onSdkAdContinue(String adKey);
    public static native void nativeOnAdShow(String adKey);
    public static native void nativeOnAdClicked(String adKey);
    public static native void nativeOnAdClosed(String adKey);
    public static native void nativeOnVideoAdRewardGot(String adKey);
    public static native void nativeCallbackOnPriceReady(String adKey, float price);
    public static native void nativeCallbackOnFacebookGotEncryptCPM(String adKey, String text);
}
